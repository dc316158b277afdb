#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

// UTF-8 text in the node's rectangle, drawn at the screen's own resolution. What does not fit overflows; it
// is never cut off. Lengths are design pixels.
class Text : public Graphic {
 public:
  // Each is drawn when its colour is not clear.
  struct Shadow {
    Color color = kClear;
    Vec2 offset{0, -2};
  };
  struct Outline {
    Color color = kClear;
    float width = 2;
  };

  Text() { raycastTarget = false; }

  FontPtr font;  // Unset: the built-in one.
  float fontSize = 28;
  float lineSpacing = 1;  // In line heights.
  Alignment alignment = Alignment::Center;
  bool wrap = true;
  // Shrinks from `fontSize` as far as `minFontSize` until the text fits its rectangle.
  bool bestFit = false;
  float minFontSize = 12;
  Shadow shadow;
  Outline outline;

  const std::string& GetText() const { return text_; }
  virtual void SetText(std::string text);

  // The size in use: `fontSize`, or what best fit chose.
  float FittedFontSize();
  // What its lines take up, in the node's space.
  Rect ShownRect();
  bool Overflows();
  // A character that neither its font nor the fallback has.
  bool LacksAGlyph();
  // Any text in this one's font and line spacing, not wrapped.
  Vec2 Measure(std::string_view text, float size) const;

  // Both at `fontSize`: the width without wrapping, and the height at the rectangle's width.
  float PreferredWidth() override;
  float PreferredHeight() override;

  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 private:
  // Everything but the text that the layout depends on.
  struct LayoutInput {
    Vec2 room{0, 0};
    float fontSize = 0, minFontSize = 0, lineSpacing = 0;
    bool wrap = false;

    bool operator==(const LayoutInput&) const = default;
  };

  FontPair Fonts() const;
  void Refresh();
  Vec2 LayOutAt(float size);
  bool Fits(Vec2 size) const;

  std::string text_;
  bool textChanged_ = true;
  FontPair fonts_;
  LayoutInput input_;
  TextLayout layout_;
  float fittedSize_ = 0;
  Vec2 preferredSize_{0, 0};
};

}  // namespace engine
