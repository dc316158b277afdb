/*
 * Checks how text is wrapped, cut short, filled in late and scrolled to suit its box, and how a
 * gradient recolours a mesh. The fitting tests measure with a made-up rule, so their expected
 * strings follow from arithmetic alone. The widget tests put real widgets on the fixture's canvas;
 * loading tables and fonts is a separate helper because one test needs texts that exist before it.
 */
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/text/utf8.h"
#include "engine/ui/image.h"
#include "support/controls_test.h"
#include "support/packed_content.h"
#include "ui/text/common_text.h"
#include "ui/text/font_utility.h"
#include "ui/text/text_fitting.h"
#include "ui/text/text_scroll_animation.h"
#include "ui/widgets/gradient_image.h"

namespace Melvo::UI {
namespace {

// Characters are 20 wide, dots 5, and lines 30 high.
TextRoom Room(float width, float height) {
  return {{width, height}, 1, [](std::string_view text) {
            Vec2 size(0, 30);
            while (!text.empty()) size.x += PopCharacter(text) == "." ? 5 : 20;
            return size;
          }};
}

TEST(TextFitting, WrapsBetweenAnyCharacters) {
  EXPECT_EQ(WrapByCharacter("abcdefg가나다라", Room(100, 30)), "abcde\nfg가나다\n라");
  EXPECT_EQ(WrapByCharacter("abcde fghij", Room(100, 30)), "abcde\nfghi\nj");
  EXPECT_EQ(WrapByCharacter("abc\ndefgh", Room(100, 30)), "abc\ndefgh");
}

TEST(TextFitting, EndsInDotsOnlyWhenTheLastLineOverflows) {
  EXPECT_EQ(WithEllipsis("abcde", Room(100, 30)), "abcde");
  // Six characters need 120. Four and three dots take 95, while five and the dots would take 115.
  EXPECT_EQ(WithEllipsis("abcdef", Room(100, 30)), "abcd...");
  // A height of 61 holds two lines, so the third is lost and the second gives up a character for
  // the dots.
  EXPECT_EQ(WithEllipsis("abcdefghijk", Room(100, 61)), "abcde\nfghi...");
  // Even the dots are cut to fit: two take 10, three would take 15.
  EXPECT_EQ(WithEllipsis("abc", Room(12, 30)), "..");
}

class TextWidgetTest : public testing_support::ControlsTest {
 protected:
  void LoadTablesAndFonts() {
    // This has to come first: fonts asked for without the content leave LoadedDone false, as the
    // early text's test shows.
    testing_support::InstallPackedContent();
    FontUtility::LoadFontBundleResource();
    CSVDataManager::Instance().SetLoadedDone();
  }

  // A key that no table has shows as itself.
  CommonText& PutKeyed() {
    return Put<CommonText>(canvas, {0, 0}, {300, 40}, [](CommonText& text) { text._language = "KEY"; });
  }
};

TEST_F(TextWidgetTest, AKeyedTextIsRightFromItsFirstMomentOnceAllIsLoaded) {
  LoadTablesAndFonts();
  const CommonText& text = PutKeyed();
  EXPECT_EQ(text.GetText(), "KEY");
  ASSERT_NE(text.font, nullptr);
  EXPECT_EQ(text.font, FontUtility::GetFontResource(LanguageType::ChineseSimplified));
}

TEST_F(TextWidgetTest, AnEarlyTextCatchesUpEvenIfItWasHiddenMeanwhile) {
  FontUtility::LoadFontBundleResource();
  EXPECT_FALSE(FontUtility::LoadedDone());
  const CommonText& shown = PutKeyed();
  const CommonText& hidden = PutKeyed();
  hidden.GetNode().SetActive(false);
  Run(0.5);
  EXPECT_EQ(shown.GetText(), "");

  LoadTablesAndFonts();
  Run(0.2);
  // It was inactive while everything loaded and for the time after, so it must catch up on being
  // activated, with no further Run.
  hidden.GetNode().SetActive(true);
  for (const CommonText* text : {&shown, &hidden}) {
    EXPECT_EQ(text->GetText(), "KEY");
    EXPECT_NE(text->font, nullptr);
  }
}

TEST_F(TextWidgetTest, TheEllipsisFitsTheRealFontAndComesBeforeTheWrap) {
  constexpr const char* kTitle = "A rather long title, 아주 긴 제목, 很长的标题";
  CommonText& text = PutKeyed();
  text._wrapMode = text._ellipsisMode = true;
  // GetText gives the shortened form, while OriginalText must keep the whole title.
  text.SetText(kTitle);
  EXPECT_THAT(text.GetText(), testing::EndsWith("..."));
  EXPECT_FALSE(text.Overflows());
  EXPECT_EQ(text.OriginalText(), kTitle);
}

TEST_F(TextWidgetTest, AMarqueeRunsOnlyWhileItsTextIsTooWide) {
  auto& marquee = Put<TextScrollAnimation>(canvas, {0, 0}, {200, 40}, [](TextScrollAnimation& made) {
    made._originObject = Put<Text>(made.GetNode(), {30, 0}, {150, 40});
  });
  const auto& texts = marquee.GetNode().Children();
  const auto x = [&](int index) { return texts.at(index)->transform.position.x; };
  Run(1);
  // 150 fits into 200, so there is no second copy, and the text is moved from 30 to the left edge.
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(x(0), 0);

  texts[0]->transform.size.x = 300;
  Frames();
  Run(1);
  // The text moves 100 a second, and its copy follows 400 behind: its width of 300 and a gap of
  // 100.
  EXPECT_NEAR(x(0), -100, 0.1);
  EXPECT_NEAR(x(1), 300, 0.1);
  Run(4);
  // After five seconds the first would be at -500; it has gone round by two spacings, 800, to 300.
  EXPECT_NEAR(x(0), 300, 4);
  EXPECT_NEAR(x(1), -100, 0.1);

  texts[0]->transform.size.x = 100;
  Frames();
  EXPECT_EQ(texts.size(), 1u);
}

TEST_F(TextWidgetTest, AGradientColoursABandFromEdgeToEdge) {
  constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
  Image& image = Put<Image>(canvas, {0, 0}, {200, 100});
  image.color = {0.5f, 0.5f, 0.5f, 1};
  auto& effect = image.GetNode().Add<GradientImage>();
  effect._effectGradient.colorKeys = {{kRed, 0}, {kBlue, 1}};
  const auto colorAt = [&](Vec2 corner) {
    // A new mesh for each call, as ModifyMesh changes the colours in place and would otherwise
    // blend onto its earlier result.
    Mesh mesh;
    image.BuildMesh(mesh, {});
    effect.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    const auto found = std::ranges::find(mesh.Vertices(), corner, &MeshVertex::position);
    return found == mesh.Vertices().end() ? kClear : found->color;
  };
  // The first blend mode multiplies: red times the image's grey of 0.5.
  EXPECT_EQ(colorAt({-100, 50}), (Color{0.5f, 0, 0, 1}));
  effect._blendMode = GradientImage::Blend::Override;
  EXPECT_EQ(colorAt({100, -50}), kBlue);
  effect._offset = 0.5f;
  effect._gradientType = GradientImage::Type::Vertical;
  // The offset moves the band up by half, so the bottom stays red and the top gets the middle of
  // the two colours.
  EXPECT_EQ(colorAt({100, -50}), kRed);
  EXPECT_EQ(colorAt({-100, 50}), (Color{0.5f, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace Melvo::UI
