/*
 * Lays out text when it is needed and draws it with its shadow and outline. Size queries and
 * BuildMesh call Refresh first, which redoes the work only if the text, the fonts or the layout
 * input changed. It leaves the wrapped lines, the fitted size and the preferred size for them to
 * read.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/graphics/text/text_mesh.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 0.5f;

struct BuiltInFonts {
  FontPtr standard = Resources().Load<Font>("Font/default.ttf");
  FontPtr fallback = Resources().Load<Font>("Font/fallback.ttc");
};

// A rectangle without width, or without height, sets no limit that way.
Vec2 RoomIn(const Node& node) {
  const Vec2 size = node.Size();
  return {size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited};
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textChanged_ = true;
}

float Text::FittedFontSize() {
  Refresh();
  return fittedSize_;
}

Rect Text::ShownRect() {
  Refresh();
  const Vec2 size = layout_.Size(lineSpacing) * fittedSize_;
  const Rect rect = GetNode().LocalRect();
  const Vec2 share = SpareRoomShare(alignment);
  const Vec2 min = rect.min + (rect.Size() - size) * Vec2(share.x, 1 - share.y);
  return {min, min + size};
}

// ShownRect refreshes first, so Fits compares with the current room.
bool Text::Overflows() { return !Fits(ShownRect().Size()); }

bool Text::LacksAGlyph() {
  Refresh();
  return layout_.LacksAGlyph();
}

Vec2 Text::Measure(std::string_view text, float size) const {
  TextLayout layout;
  // A layout of its own leaves the cached lines untouched.
  layout.SetText(text, Fonts());
  return layout.Size(lineSpacing) * size;
}

float Text::PreferredWidth() {
  Refresh();
  return preferredSize_.x;
}

float Text::PreferredHeight() {
  Refresh();
  return preferredSize_.y;
}

void Text::BuildMesh(Mesh& mesh, const MeshContext& context) {
  if (text_.empty() || color.a <= 0) return;
  Refresh();
  const TextFrame frame{GetNode().LocalRect(), SpareRoomShare(alignment), fittedSize_, lineSpacing};
  const Color fade = kWhite.WithAlpha(color.a);
  const float spread = outline.color.a > 0 ? outline.width : 0;
  // Drawn from back to front: shadow, outline, then the letters. The shadow takes the outline's
  // spread to match the outlined shape, and both fade with the text's alpha.
  AddText(mesh, context, layout_, frame, {shadow.color * fade, shadow.offset, spread});
  AddText(mesh, context, layout_, frame, {.color = outline.color * fade, .spread = spread});
  AddText(mesh, context, layout_, frame, {.color = color});
}

FontPair Text::Fonts() const {
  const BuiltInFonts& builtIn = Service<BuiltInFonts>();
  return {font ? font : builtIn.standard, builtIn.fallback};
}

void Text::Refresh() {
  const LayoutInput input{RoomIn(GetNode()), fontSize, bestFit ? minFontSize : fontSize, lineSpacing, wrap};
  const FontPair fonts = Fonts();
  if (textChanged_ || fonts != fonts_) {
    textChanged_ = false;
    fonts_ = fonts;
    layout_.SetText(text_, fonts_);
  } else if (input == input_) {
    return;
  }
  // Stored before any LayOutAt or Fits, as both read the room from it.
  input_ = input;

  // Measures the unwrapped width first. With `wrap` off these lines stay in use, since LayOutAt
  // then does not wrap again.
  layout_.Wrap(kUnlimited);
  preferredSize_.x = layout_.Size(lineSpacing).x * fontSize;
  Vec2 size = LayOutAt(fontSize);
  preferredSize_.y = size.y;
  // Without best fit the minimum equals `fontSize`, so the loop never runs. Otherwise it goes down
  // by 1 and ends on the minimum itself: from 15 with a minimum of 12.5 it tries 14, 13 and 12.5.
  // The preferred height is already taken, at full size.
  while (fittedSize_ > input.minFontSize && (layout_.SplitsAWord() || !Fits(size))) {
    size = LayOutAt(std::max(fittedSize_ - 1, input.minFontSize));
  }
}

Vec2 Text::LayOutAt(float size) {
  fittedSize_ = size;
  // The layout measures in multiples of the font size, so a room of 280 at size 28 wraps at 10.
  if (wrap) layout_.Wrap(input_.room.x / size);
  return layout_.Size(lineSpacing) * size;
}

bool Text::Fits(Vec2 size) const {
  return size.x <= input_.room.x + kFitTolerance && size.y <= input_.room.y + kFitTolerance;
}

}  // namespace engine
