/*
 * Opens a font from memory with FreeType, measures its characters and renders single glyphs to
 * bitmaps. Find turns a character into a glyph index and an advance that holds for every size, and
 * remembers both. Draw takes such an index with a pen, sets the size on the one shared face, and
 * shapes the outline before it becomes pixels.
 */
#include "engine/graphics/text/font.h"

#include <ft2build.h>

#include <cmath>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces the glyph with its outer border, a filled shape wider by `pixels` on every side.
// Without a stroker the glyph stays as it was.
void Spread(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph) {
  Bitmap bitmap(glyph.bitmap.width, glyph.bitmap.rows);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Rows are pitch bytes apart, which may be more than the width.
      const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      bitmap.At(x, y) = {coverage, coverage, coverage, coverage};
    }
  }
  return {std::move(bitmap), glyph.left, glyph.top};
}

}  // namespace

struct Font::Face {
  // Closing the library also frees the face. The body runs before the members go, so the file's
  // bytes are still there.
  ~Face() { FT_Done_FreeType(library); }

  Bytes file;  // FreeType reads it for as long as the face lives.
  FT_Library library = nullptr;
  FT_Face handle = nullptr;
};

Font::Font(Bytes file) : face_(std::make_unique<Face>()) {
  face_->file = std::move(file);
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_New_Memory_Face(face_->library, face_->file.data(), face_->file.size(), 0, &face_->handle) != 0 ||
      !FT_IS_SCALABLE(face_->handle)) {
    throw std::runtime_error("not a scalable font");
  }
}

Font::~Font() = default;

FontPtr Font::Load(AssetSource& source, std::string_view name) {
  auto file = source.Read(name);
  return file ? std::make_shared<Font>(std::move(*file)) : nullptr;
}

bool Font::IsBold() const { return face_->handle->style_flags & FT_STYLE_FLAG_BOLD; }

Font::Glyph Font::Find(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) {
    const unsigned index = FT_Get_Char_Index(face_->handle, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->handle, index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1024 units in an em of 2048 is 0.5 font sizes.
    entry->second = {index, static_cast<float>(advance) / face_->handle->units_per_EM};
  }
  return entry->second;
}

Font::Picture Font::Draw(unsigned glyphIndex, const Pen& pen) {
  FT_Glyph glyph = nullptr;
  // Unhinted, so that a text has the same shape at every window size.
  if (FT_Set_Char_Size(face_->handle, 0, ToFixed(pen.size), 0, 0) != 0 ||
      FT_Load_Glyph(face_->handle, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->handle->glyph, &glyph) != 0) {
    return {};
  }
  // The stroker needs an outline, so this must precede the rendering.
  if (pen.spread > 0) Spread(face_->library, glyph, pen.spread);
  FT_Vector origin{ToFixed(pen.shiftX), 0};
  Picture picture;
  // On success the bitmap takes the outline's place in `glyph`; on failure the outline stays.
  // Either way one FT_Done_Glyph frees it.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace engine
