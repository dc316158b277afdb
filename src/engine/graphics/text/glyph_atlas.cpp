/*
 * Draws a glyph the first time it is asked for and keeps it in a texture for later calls. Get
 * looks up the font, glyph and pen; on a miss Pack pastes the picture at the cursor of the last
 * page, which moves right and then down, and AddPage opens another when that is full. Trim drops
 * everything at once.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
// Clear pixels around each glyph, so that its edge stays smooth when it is scaled or turned.
constexpr int kMargin = 1;
constexpr float kStepsPerPixel = 64;

int ToSteps(float pixels) { return static_cast<int>(pixels * kStepsPerPixel + 0.5f); }

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = std::hash<const Font*>()(key.font);
  for (int field : {static_cast<int>(key.glyph), key.size, key.shift, key.spread})
    hash = hash * kPrime + field;
  return hash;
}

GlyphAtlas::Key GlyphAtlas::KeyOf(const Font& font, unsigned glyphIndex, const Font::Pen& pen) {
  return {&font, glyphIndex, ToSteps(pen.size), ToSteps(pen.shiftX), ToSteps(pen.spread)};
}

bool GlyphAtlas::Has(const Font& font, unsigned glyphIndex, const Font::Pen& pen) const {
  return entries_.contains(KeyOf(font, glyphIndex, pen));
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Font& font, unsigned glyphIndex, const Font::Pen& pen) {
  const Key key = KeyOf(font, glyphIndex, pen);
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) {
    if (std::ranges::count(fonts_, &font, &FontPtr::get) == 0) fonts_.push_back(font.shared_from_this());
    entry->second = Pack(font.Draw(glyphIndex, pen));
  }
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (pages_.size() <= kMostPages) return;
  entries_.clear();
  fonts_.clear();
  // The cursor needs no reset, since an empty page list makes Pack call AddPage.
  pages_.clear();
}

GlyphAtlas::Entry GlyphAtlas::Pack(const Font::Picture& picture) {
  const int width = picture.bitmap.Width() + 2 * kMargin;
  const int height = picture.bitmap.Height() + 2 * kMargin;
  // A new page's first row starts beside the solid block, so the widest glyph must leave room for
  // it. The empty entry is remembered too, and not drawn again.
  if (picture.bitmap.Pixels().empty() || std::max(width, height) > kPageSize - Texture::kSolidBlockSize)
    return {};

  if (x_ + width > kPageSize) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (pages_.empty() || y_ + height > kPageSize) AddPage();

  Texture& page = *pages_.back();
  page.Paste(picture.bitmap, x_ + kMargin, y_ + kMargin);
  // The rectangle takes in the margin, as the uv does. An 8 by 10 glyph with left 1 and top 9
  // spans (0, -2) to (10, 10).
  const Vec2 topLeft(picture.left - kMargin, picture.top + kMargin);
  const Entry entry{&page,
                    UvRect::OfPixels(page, x_, y_, width, height),
                    {topLeft - Vec2(0, height), topLeft + Vec2(width, 0)}};
  x_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return entry;
}

void GlyphAtlas::AddPage() {
  pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize));
  pages_.back()->ReserveSolidBlock(0, 0);
  // The first row is at least as tall as the solid block, so the second starts below it.
  x_ = rowHeight_ = Texture::kSolidBlockSize;
  y_ = 0;
}

}  // namespace engine
