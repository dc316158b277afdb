#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text/font.h"

namespace engine {

// A font, and the one that supplies the characters it lacks. Either may be missing.
struct FontPair {
  FontPtr main;
  FontPtr fallback;

  bool operator==(const FontPair&) const = default;
};

// A text as glyphs, broken into lines. All lengths are in font sizes, so one layout serves every size.
class TextLayout {
 public:
  // Every font gets the same line, with capitals and ideographs in its middle, so that a label sits alike
  // in all languages.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kBaseline = 0.96f;

  struct Glyph {
    char32_t character = 0;
    Font* font = nullptr;  // Null for what takes no room.
    unsigned index = 0;
    float advance = 0;
    float extraWeight = 0;  // Makes a light fallback glyph match a bold font.
  };

  struct Line {
    std::size_t begin = 0, end = 0;  // Its glyphs.
    float width = 0;
  };

  // Looks the characters up, and breaks lines only where the text does. The fonts must outlive the layout.
  void SetText(std::string_view utf8, const FontPair& fonts);
  // Breaks the lines anew: after spaces and hyphens, before the slashes of a path and between ideographs, or
  // failing that inside a word.
  void Wrap(float width);

  std::span<const Line> Lines() const { return lines_; }
  std::span<const Glyph> GlyphsOf(const Line& line) const;
  bool SplitsAWord() const { return splitsAWord_; }
  // Some character is in neither font, and shows as the main font's empty box.
  bool LacksAGlyph() const;
  Vec2 Size(float lineSpacing) const;

 private:
  // Adds the line that starts at `begin`, and answers where the next one starts.
  std::size_t FillLine(std::size_t begin, float width);
  void AddLine(std::size_t begin, std::size_t end);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  bool splitsAWord_ = false;
};

}  // namespace engine
