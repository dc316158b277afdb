/*
 * Lays out the error box with real fonts in rooms of several sizes and reads back its size and the
 * text it shows, then draws it released and pressed and compares the two pictures pixel by pixel.
 * The first test ties Size and ShownText to the room given to the constructor. The second ties
 * Draw to IsOnButton, so that whatever a press changes lies in the area that answers one.
 */
#include "engine/host/sdl/message_box_picture.h"

#include "engine/assets/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// GoogleTest makes a new fixture for each test, so the fonts are read anew each time, from the
// build directory, which must hold resources/font by then.
class MessageBoxPictureTest : public testing::Test {
 protected:
  static FontPtr Load(std::string_view name) {
    return std::make_shared<Font>(*ReadFile(testing_support::BuildDir() / "resources/font" / name, kAnySize));
  }

  const FontPair fonts{Load("default.ttf"), Load("fallback.ttc")};
};

TEST_F(MessageBoxPictureTest, FitsTheScreenBothWaysAndLeavesOutOnlyWhatCannotFit) {
  const std::string_view title = "Zirize could not start";
  std::string folder = "/home/player";
  for (int i = 0; folder.size() < 500; ++i) folder += fmt::format("/games-and-saves-{}", i);
  // The loop overshoots, so this cut makes the folder exactly 500 bytes and the message 32 + 500 +
  // 22 = 554.
  folder.resize(500);
  const std::string deep = fmt::format("Cannot write to the data folder {}/data: Not a directory", folder);
  const std::string_view shortLine = "bad.json: the setting \"fileKey\" must be 32 letters and digits";

  // The same 554 bytes stay whole down to 576 by 432 and give way at 288 by 216, where the short
  // line still fits.
  const struct {
    Int2 room;
    std::string_view text;
    bool whole;
  } kCases[] = {
      {{1400, 900}, deep, true}, {{720, 540}, deep, true},      {{576, 432}, deep, true},
      {{288, 216}, deep, false}, {{288, 216}, shortLine, true},
  };
  for (const auto& [room, text, whole] : kCases) {
    SCOPED_TRACE(fmt::format("{} x {}", room.x, room.y));
    const MessageBoxPicture box(title, text, fonts, room);
    EXPECT_LE(box.Size().x, room.x);
    EXPECT_LE(box.Size().y, room.y);
    if (whole) {
      EXPECT_EQ(box.ShownText(), text);
    } else {
      EXPECT_THAT(box.ShownText(), AllOf(StartsWith("Cannot write to the data folder /home/"), HasSubstr("…"),
                                         EndsWith("/data: Not a directory")));
    }
  }

  // A line that names the folder twice gives way in both places, and still shows how each ends.
  const std::string twice =
      fmt::format("Cannot read the save file {0}/Data/GameData.data: {0}/Data is not a folder", folder);
  const MessageBoxPicture small(title, twice, fonts, {288, 216});
  EXPECT_LE(small.Size().x, 288);
  EXPECT_LE(small.Size().y, 216);
  EXPECT_THAT(small.ShownText(),
              AllOf(StartsWith("Cannot read the save file /home/"), HasSubstr("/Data/GameData.data: /home/"),
                    EndsWith("/Data is not a folder")));

  // So long that a comfortable measure would be taller than the screen.
  const MessageBoxPicture narrow(title, deep, fonts, {1400, 900});
  const MessageBoxPicture wide(title, deep + deep, fonts, {1400, 900});
  EXPECT_GT(wide.Size().x, narrow.Size().x);
  EXPECT_THAT(wide.ShownText(), Not(HasSubstr("…")));
}

TEST_F(MessageBoxPictureTest, OnlyTheButtonAnswersAPressAtEveryWidth) {
  std::set<int> widths;
  for (std::string text = "The game could not start"; text.size() < 40; text += 'x') {
    SCOPED_TRACE(text);
    const MessageBoxPicture box("Zirize could not start", text, fonts, {1000, 800});
    // Keeps the parity alone, so two entries mean that odd and even widths both came up among the
    // 16 texts of 24 to 39 letters.
    widths.insert(box.Size().x % 2);
    const Bitmap drawn = box.Draw(false), pressed = box.Draw(true);
    int buttonPixels = 0, changed = 0, changedElsewhere = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
      for (int x = 0; x < drawn.Width(); ++x) {
        const bool onButton = box.IsOnButton(Vec2(x, y));
        buttonPixels += onButton;
        (onButton ? changed : changedElsewhere) += drawn.At(x, y) != pressed.At(x, y);
      }
    }
    // Fails for a button without pixels too, since 0 > 0 is false.
    EXPECT_GT(changed, buttonPixels / 2);
    EXPECT_EQ(changedElsewhere, 0);
  }
  EXPECT_EQ(widths.size(), 2u) << "both odd and even widths";
}

}  // namespace
}  // namespace engine
