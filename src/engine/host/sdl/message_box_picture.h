#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

// The desktop's one-button box, drawn in memory: a card with the title over the text and a button below.
class MessageBoxPicture {
 public:
  // Fits within `room` both ways. The text is wrapped to a comfortable measure, or to the whole width where
  // it would otherwise be too tall; then all of the box is drawn smaller, down to a size still easy to read;
  // and last the middles of the text's longest paths give way to "…", so that what follows them is seen.
  MessageBoxPicture(std::string_view title, std::string_view text, const FontPair& fonts, Int2 room);

  Int2 Size() const { return size_; }
  // The text as it is shown.
  const std::string& ShownText() const { return shownText_; }
  // In pixels from the top left.
  bool IsOnButton(Vec2 point) const { return button_.Contains(point); }
  Bitmap Draw(bool pressed) const;

 private:
  // Lines of one size and colour, with the top left corner of the first.
  struct Block {
    TextLayout layout;
    float size = 0;
    float lineSpacing = 1;
    Vec2 at;
    Pixel colour;
  };

  void LayOut(std::string_view title, std::string_view text, float scale, float measure);
  Block& AddBlock(std::string_view utf8, float size, float lineSpacing, Pixel colour, float measure);
  bool Fits(Int2 room) const { return size_.x <= room.x && size_.y <= room.y; }
  void DrawBlock(Bitmap& bitmap, const Block& block) const;

  FontPair fonts_;
  std::vector<Block> blocks_;
  std::string shownText_;
  float scale_ = 1;
  Rect button_;
  Int2 size_{0};
};

}  // namespace engine
