/*
 * Checks how text is decoded, split into lines, matched to fonts, sized and cached as glyphs. The
 * lower tests work on a TextLayout directly, with a main and a fallback font, while the others go
 * through a Text on a canvas. A layout has to be given its text before it can be wrapped or asked
 * for its lines.
 */
#include "engine/ui/text.h"

#include "engine/assets/resources.h"
#include "engine/graphics/graphics_fixture.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/utf8.h"

namespace engine {
namespace {

class TextTest : public GraphicsTest {
 protected:
  // The base class has restarted the runtime by the time this is initialised, so both fonts can be
  // loaded.
  FontPair fonts{Resources().Load<Font>("Font/default"), Resources().Load<Font>("Font/fallback")};
  TextLayout layout;
};

TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
  // Spaces at a break vanish, a hyphen stays on the upper line and a slash moves to the lower one,
  // except between digits. In "开始游戏。好" the full stop may not begin a line and takes the character
  // before it along. A line gets at least one glyph, even in the width of "i".
  const struct {
    std::string_view text;
    std::string_view room;  // The width is that of this text.
    std::u32string_view lines;
  } kCases[] = {
      {"one two three", "one two", U"one two|three"},
      {"one   two", "one t", U"one|two"},
      {"abcde fg", "abcde", U"abcde|fg"},
      {"a\n\nb\n", "wide", U"a||b|"},
      {"", "wide", U""},
      {"well-known", "well-kno", U"well-|known"},
      {"mmmmm", "mm", U"mm|mm|m"},
      {"mm", "i", U"m|m"},
      {"/games/zirize/Linux/font", "/games/zirize/Li", U"/games/zirize|/Linux/font"},
      {"/a/b/cc/dd", "/a/b/c", U"/a/b|/cc|/dd"},
      {"1/4 3/10", "1/4 3/", U"1/4|3/10"},
      {"folder/file: Not a directory", "folder/file: Not", U"folder/file: Not|a directory"},
      {"Check (/games/zirize/Linux)", "Check (/games/zi", U"Check (/games|/zirize/Linux)"},
      {"기타를 연주하세요", "기타를 연주하", U"기타를|연주하세요"},
      {"开始新的游戏", "开始新的", U"开始新的|游戏"},
      {"开始游戏。好", "开始游戏", U"开始游|戏。好"},
      {"请检查（/games/zirize/Linux）", "请检查（/games/zi", U"请检查（/games|/zirize/Linux）"},
      {"請檢查 /games/zirize/Linux", "請檢查 /games/zi", U"請檢查 /games|/zirize/Linux"},
  };
  for (const auto& [text, room, expected] : kCases) {
    // Measured at font size 1, the unit in which Wrap() is then given the width.
    layout.SetText(room, fonts);
    const float width = layout.Size(1).x;
    layout.SetText(text, fonts);
    layout.Wrap(width);
    std::u32string lines;
    for (const auto& line : layout.Lines()) {
      for (const auto& glyph : layout.GlyphsOf(line)) lines += glyph.character;
      lines += U'|';
    }
    // Takes off the bar after the last line. Empty text also has one line, so there is a bar to
    // remove.
    lines.pop_back();
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(TextTest, TakesMissingGlyphsFromTheFallback) {
  layout.SetText("A가们", fonts);
  const auto glyphs = layout.GlyphsOf(layout.Lines()[0]);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[1].font, fonts.main.get());
  EXPECT_EQ(glyphs[2].font, fonts.fallback.get());
  // Index 0 is the font's own sign for a missing glyph.
  for (const auto& glyph : glyphs) EXPECT_NE(glyph.index, 0u);
}

TEST_F(TextTest, KnowsWhenACharacterIsInNeitherFont) {
  const struct {
    std::string_view text;
    bool lacks;
  } kCases[] = {{"", false}, {"A가们\n\tb", false}, {"A\uE000b", true}, {"\U0001F3B8", true}};
  // Line breaks and tabs need no glyph and do not count as lacking.
  for (const auto& [text, lacks] : kCases) {
    layout.SetText(text, fonts);
    EXPECT_EQ(layout.LacksAGlyph(), lacks) << text;
  }
  auto& text = Put<Text>(NewCanvas(), {0, 0}, {400, 100});
  text.SetText("A\uE000");
  EXPECT_TRUE(text.LacksAGlyph());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFitsAndFollowsChanges) {
  auto& text = Put<Text>(NewCanvas(), {0, 0}, {120, 200});
  text.fontSize = 60;
  text.SetText("Calibration");
  // At 60 the word is wider than 120 and is broken, so it needs more than one line.
  EXPECT_GT(text.PreferredHeight(), 60 * TextLayout::kLineHeight);

  text.bestFit = true;
  const float size = text.FittedFontSize();
  // Fits at this size and no longer one unit above it, which places the result within one unit of
  // the limit.
  EXPECT_LE(text.Measure("Calibration", size).x, 120);
  EXPECT_GT(text.Measure("Calibration", size + 1).x, 120);
  EXPECT_FALSE(text.Overflows());

  // Given the width the word needs at 60, the fit returns to fontSize and does not grow past it.
  text.GetNode().SetSize({text.PreferredWidth(), 200});
  EXPECT_EQ(text.FittedFontSize(), 60);

  text.SetText(std::string(2000, 'w'));
  // The size stops at the minimum even when the text does not fit there, and the overflow is
  // reported.
  EXPECT_EQ(text.FittedFontSize(), text.minFontSize);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, AFirstDigitBringsAllTenAtEveryStepBetweenPixels) {
  auto& text = Put<Text>(NewCanvas(), {0.3f, 0}, {200, 100});
  text.fontSize = 40;
  text.SetText("1");
  // Drawn at the design size, so the glyphs are stored at 40, the size asked for below.
  BuildDrawList(720, 1280);
  // So a number that changes, or moves by less than a pixel, draws no glyph in a later frame.
  const GlyphAtlas& atlas = Service<GlyphAtlas>();
  Font& font = *Resources().Load<Font>("Font/default.ttf");
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    // Three steps for each of ten digits make 30 glyph images, though only a "1" at one position
    // was drawn.
    for (const float shift : {0.f, 1 / 3.f, 2 / 3.f}) {
      EXPECT_TRUE(atlas.Has(font, font.Find(digit).index, {40, shift, 0}))
          << static_cast<char>(digit) << " at " << shift;
    }
  }
}

TEST(Utf8Test, MalformedBytesDoNotSwallowTheirNeighbours) {
  // A stray continuation byte, a sequence of three bytes cut after two, and one of four cut by the
  // end. Each gives one replacement character, and the letter after a cut sequence survives. The z
  // also ends the hex escape before it, which a letter from a to f would not.
  std::string_view text = "\x80z\xEA\xB0z가\xF0\x9F";
  std::u32string decoded;
  while (!text.empty()) decoded += PopCodePoint(text);
  EXPECT_EQ(decoded, U"\uFFFDz\uFFFDz가\uFFFD");
}

}  // namespace
}  // namespace engine
