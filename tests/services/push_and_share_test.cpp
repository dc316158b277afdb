/*
 * Checks what the push and share utilities hand on: alarm calls to the recording facade, and for a
 * share a console line together with the picture MyImage.png in the data folder. The sharing tests
 * read that file back to compare its pixels or its size.
 */
#include "engine/assets/files.h"
#include "engine/graphics/texture.h"
#include "services/push_utility.h"
#include "services/share_utility.h"
#include "support/engine_test.h"
#include "support/recording_facade.h"

namespace MelvoUtility {
namespace {

using namespace engine;
using namespace testing;
using Reminders = testing_support::EngineTest;

class Sharing : public testing_support::EngineTest {
 protected:
  Bitmap SharedPicture() const {
    return DecodePng(ReadFile(dataFolder.Path() / "MyImage.png", kAnySize).value());
  }
};

TEST_F(Reminders, CancellingAllCancelsBoth) {
  auto& facade = testing_support::RecordingFacade::Install();
  PushUtility::CancelAllPush();
  EXPECT_THAT(facade.TakeCalls(), ElementsAre("initialize(Activity)", "cancelAlarm(1)", "cancelAlarm(2)"));
}

TEST_F(Sharing, EachShareCarriesOnlyWhatItWasGiven) {
  const Texture halfRed(Bitmap(2, 1, {128, 0, 0, 128}));
  // The empty text and the null texture must share nothing, so four calls leave two lines.
  ShareUtility::ShareText("");
  ShareUtility::ShareTexture(nullptr, "nothing");
  ShareUtility::ShareTexture(&halfRed, "look");
  ShareUtility::ShareText("hello");
  EXPECT_THAT(consoleLines, ElementsAre(AllOf(HasSubstr("look"), HasSubstr("/MyImage.png")),
                                        R"(Share: text "hello", file "")"));
  // The texture's colour is multiplied by its alpha and the file's is not: red 128 at alpha 128
  // becomes 128 * 255 / 128 = 255.
  EXPECT_EQ(SharedPicture().At(1, 0), (Pixel{255, 0, 0, 128}));

  // Makes replacing the file fail. The share must then throw before it is announced, or an older
  // picture would go out under the new text.
  Service<FileReplacer>().injectFailure = [](auto&&...) { return true; };
  EXPECT_THROW(ShareUtility::ShareTexture(&halfRed, "stale"), std::system_error);
  EXPECT_FALSE(Logged("stale"));
}

TEST_F(Sharing, OnlyTheLastScreenshotOfAFrameIsShared) {
  ShareUtility::ShareScreenShot("first");
  ShareUtility::ShareScreenShot("second");
  Frames(2);
  EXPECT_THAT(consoleLines, ElementsAre(HasSubstr("second")));
  EXPECT_EQ(SharedPicture().Height(), host.device.screenSize.y);
}

}  // namespace
}  // namespace MelvoUtility
