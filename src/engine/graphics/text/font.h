#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_source.h"
#include "engine/graphics/bitmap.h"

namespace engine {

// A scalable typeface. Always held by a shared_ptr.
class Font : public std::enable_shared_from_this<Font> {
 public:
  struct Glyph {
    unsigned index = 0;  // 0 when the font lacks the character.
    float advance = 0;   // In font sizes.
  };

  // How a glyph is drawn; all in pixels.
  struct Pen {
    float size = 0;
    float shiftX = 0;
    float spread = 0;  // Grows the shape on every side.
  };

  // A white, premultiplied glyph, and its top left corner seen from the pen, y up.
  struct Picture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  // Throws std::runtime_error unless the bytes are a scalable font.
  explicit Font(Bytes file);
  ~Font();

  static std::shared_ptr<Font> Load(AssetSource& source, std::string_view name);

  bool IsBold() const;
  Glyph Find(char32_t character);
  Picture Draw(unsigned glyphIndex, const Pen& pen);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
