#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/text/utf8.h"

namespace engine {
namespace {

constexpr float kBoldWeight = 0.01f;
// Rounding must not wrap a text inside a rectangle of its own preferred width.
constexpr float kWidthTolerance = 0.001f;

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}~…’”、。々〉》」』】〕ー！％），．：；？～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// These scripts have no spaces, so their lines may break anywhere. Korean has them.
bool IsChineseOrJapanese(char32_t c) {
  const bool ideograph = (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
  const bool kanaOrPunctuation = c >= 0x3000 && c <= 0x30FF;
  const bool fullWidthForm = c >= 0xFF00 && c <= 0xFF60;
  return ideograph || kanaOrPunctuation || fullWidthForm;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A path breaks before each slash, as its names are words; not in a date or a fraction, nor inside "//".
bool StartsAName(char32_t before, char32_t slash, char32_t after) {
  const auto joins = [](char32_t c) { return c == 0 || c == U'/' || IsSpace(c) || IsDigit(c); };
  return slash == U'/' && !joins(before) && !joins(after);
}

// Between `before` and `after`, which `next` follows (0 at the end). In every script alike, so that a path
// or an English name inside a Chinese sentence breaks as it does in an English one.
bool MayBreakBetween(char32_t before, char32_t after, char32_t next) {
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  const bool opens = before == U'-' || StartsAName(before, after, next);
  if (!opens && !IsChineseOrJapanese(before) && !IsChineseOrJapanese(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

TextLayout::Glyph LookUp(char32_t character, const FontPair& fonts) {
  if (character == U'\t') character = U' ';
  Font* font = fonts.main ? fonts.main.get() : fonts.fallback.get();
  if (!font || character < U' ') return {.character = character};

  // A Korean font has only some ideographs; taking all from the fallback keeps a sentence in one hand.
  const bool wantsFallback = IsChineseOrJapanese(character) || font->Find(character).index == 0;
  const bool bold = font->IsBold();
  if (wantsFallback && fonts.fallback && fonts.fallback->Find(character).index != 0)
    font = fonts.fallback.get();

  const Font::Glyph glyph = font->Find(character);
  return {character, font, glyph.index, glyph.advance, bold && !font->IsBold() ? kBoldWeight : 0};
}

}  // namespace

void TextLayout::SetText(std::string_view utf8, const FontPair& fonts) {
  glyphs_.clear();
  while (!utf8.empty()) glyphs_.push_back(LookUp(PopCodePoint(utf8), fonts));
  Wrap(std::numeric_limits<float>::infinity());
}

void TextLayout::Wrap(float width) {
  lines_.clear();
  splitsAWord_ = false;
  for (std::size_t next = 0; next <= glyphs_.size();) next = FillLine(next, width + kWidthTolerance);
}

std::size_t TextLayout::FillLine(std::size_t begin, float width) {
  std::size_t lastBreak = begin;
  std::size_t end = begin;
  for (float used = 0; end < glyphs_.size() && glyphs_[end].character != U'\n'; ++end) {
    const Glyph& glyph = glyphs_[end];
    used += glyph.advance;
    if (end == begin) continue;
    const char32_t after = end + 1 < glyphs_.size() ? glyphs_[end + 1].character : 0;
    if (MayBreakBetween(glyphs_[end - 1].character, glyph.character, after)) lastBreak = end;
    if (used <= width || IsSpace(glyph.character)) continue;

    splitsAWord_ |= lastBreak == begin;
    const std::size_t next = lastBreak == begin ? end : lastBreak;
    end = next;
    while (end > begin && IsSpace(glyphs_[end - 1].character)) --end;
    AddLine(begin, end);
    return next;
  }
  AddLine(begin, end);
  return end + 1;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line& line = lines_.emplace_back(Line{begin, end});
  for (const Glyph& glyph : GlyphsOf(line)) line.width += glyph.advance;
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(const Line& line) const {
  return std::span(glyphs_).subspan(line.begin, line.end - line.begin);
}

bool TextLayout::LacksAGlyph() const {
  return std::ranges::any_of(glyphs_, [](const Glyph& glyph) { return glyph.font && glyph.index == 0; });
}

Vec2 TextLayout::Size(float lineSpacing) const {
  if (lines_.empty()) return {0, 0};
  return {std::ranges::max(lines_, {}, &Line::width).width,
          kLineHeight * (1 + (lines_.size() - 1) * lineSpacing)};
}

}  // namespace engine
