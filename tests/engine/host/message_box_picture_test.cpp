#include "engine/host/sdl/message_box_picture.h"

#include "engine/assets/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// Every character a pixel wide, but the ideograph two.
float Advance(char32_t c) { return c == U'音' ? 2 : 1; }

std::u32string WithoutLineFeeds(std::u32string_view text) {
  std::u32string kept(text);
  std::erase(kept, U'\n');
  return kept;
}

TEST(WrapText, BreaksAfterSpacesAndSlashesOrAnywhereAndKeepsEveryCharacter) {
  const struct {
    std::u32string_view text;
    float width;
    std::vector<std::u32string> lines;
  } kCases[] = {
      {U"short", 10, {U"short"}},
      {U"one two three four", 10, {U"one two ", U"three four"}},
      {U"/a/bb/cccc/dd", 5, {U"/a/", U"bb/", U"cccc/", U"dd"}},
      {U"folder/file: Not a directory", 14, {U"folder/file: ", U"Not a ", U"directory"}},
      {U"abcdefghijkl", 5, {U"abcde", U"fghij", U"kl"}},
      {U"one\ntwo three", 5, {U"one", U"two ", U"three"}},
      {U"a音音b", 4, {U"a音", U"音b"}},
      {U"", 5, {U""}},
  };
  for (const auto& [text, width, lines] : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text.begin(), text.end())));
    const std::vector<std::u32string> wrapped = WrapText(text, width, Advance);
    EXPECT_THAT(wrapped, ElementsAreArray(lines));
    std::u32string joined;
    for (const std::u32string& line : wrapped) joined += line;
    EXPECT_EQ(joined, WithoutLineFeeds(text));
  }
}

TEST(MessageBoxPicture, FitsALongPathOnTheScreenAndGrowsWiderBeforeTaller) {
  const auto font =
      std::make_shared<Font>(*ReadFile(testing_support::BuildDir() / "resources/font/default.ttf", kAnySize));
  std::string deep = "Cannot write to the data folder file";
  for (int i = 0; i < 14; ++i) deep += fmt::format("/games-and-saves-{}", i);
  deep += "/data: Not a directory";
  const Int2 screen(1400, 900);

  const MessageBoxPicture box("Zirize could not start", deep, {font, nullptr}, screen);
  EXPECT_LE(box.Size().x, screen.x);
  EXPECT_LE(box.Size().y, screen.y);
  EXPECT_GT(box.Size().x, box.Size().y / 2) << "wrapped no wider than it must be";

  // So long that a comfortable measure would be taller than the screen.
  const std::string longer = deep + deep + deep + deep;
  const MessageBoxPicture wide("Zirize could not start", longer, {font, nullptr}, screen);
  EXPECT_LE(wide.Size().x, screen.x);
  EXPECT_GT(wide.Size().x, box.Size().x);
  EXPECT_LE(wide.Size().y, screen.y);

  // The button, which answers as it is pressed.
  const Bitmap drawn = box.Draw(false), pressed = box.Draw(true);
  int buttonPixels = 0, changed = 0, changedElsewhere = 0;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      const bool onButton = box.IsOnButton(Vec2(x, y));
      buttonPixels += onButton;
      (onButton ? changed : changedElsewhere) += drawn.At(x, y) != pressed.At(x, y);
    }
  }
  EXPECT_GT(changed, buttonPixels / 2);
  EXPECT_EQ(changedElsewhere, 0);
}

}  // namespace
}  // namespace engine
