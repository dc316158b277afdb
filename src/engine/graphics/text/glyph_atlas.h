#pragma once

#include <unordered_map>
#include <vector>

#include "engine/graphics/text/font.h"
#include "engine/graphics/texture.h"

namespace engine {

// The glyphs drawn so far, at the very sizes at which they appear, packed in rows on a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* texture = nullptr;  // Null for a glyph without ink.
    UvRect uv;
    Rect rect;  // In pixels from the pen, y up.
  };

  const Entry& Get(Font& font, unsigned glyphIndex, const Font::Pen& pen);
  bool Has(const Font& font, unsigned glyphIndex, const Font::Pen& pen) const;

  // Starts afresh once sizes no longer in use have piled up. Ends every entry: call it between pictures.
  void Trim();

 private:
  struct Key {
    const Font* font;
    unsigned glyph;
    int size, shift, spread;  // In steps of a pixel.

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  static Key KeyOf(const Font& font, unsigned glyphIndex, const Font::Pen& pen);
  Entry Pack(const Font::Picture& picture);
  void AddPage();

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<FontPtr> fonts_;  // Kept alive, so that no other font takes an address used in a key.
  std::vector<TexturePtr> pages_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

}  // namespace engine
