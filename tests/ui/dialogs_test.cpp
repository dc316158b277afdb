/*
 * Checks message boxes, the loading block, toasts and tweens by stepping time and reading what is
 * on screen. Requests go through utility functions, while the state sits in shared objects such as
 * the message box and the loading block. Callbacks append their words to one string, so its final
 * value shows which answers ran and in what order. An answered box needs time to close, so tests
 * run for kClosing before they look for the next one.
 */
#include "data/rules/language_utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/scene_loader.h"
#include "support/scene_test.h"
#include "ui/dialogs/common_ui_system.h"
#include "ui/dialogs/instance_message.h"
#include "ui/dialogs/popup_utility.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {
namespace {

using namespace MessageBoxUtility;
using namespace LoadingBlockUtility;

constexpr double kClosing = 0.2;

class Dialogs : public testing_support::SceneTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { notes += what; };
  }

  std::string notes;
};

Task Lasting(float seconds) { co_await Seconds(seconds); }

TEST_F(Dialogs, MessagesTakeTurnsAndEachIsAnsweredOnce) {
  MessageBoxConfirm("first", [this] {
    notes += "confirm ";
    // Asked for while "second" already waits, so it lines up behind it.
    MessageBoxConfirm("third");
  });
  MessageBoxConfirmCancel("second", Note("yes"), Note("no"), Note("exit"), BtnStringType::Yes_No);
  EXPECT_EQ(ShownMessage(), "first");
  EXPECT_FALSE(Box()._cancelBtsGroup->IsActiveSelf());
  Box().ClickConfirmBtn();
  // A press on a box that is already closing must not answer again, or notes would hold "confirm "
  // twice.
  Box().ClickConfirmBtn();
  EXPECT_EQ(ShownMessage(), "");
  Run(kClosing);
  EXPECT_EQ(ShownMessage(), "second");
  EXPECT_EQ(Box()._cancelText->GetText(), LanguageUtility::GetDescription("NO"));
  // The back key takes the exit action here, not the cancel one.
  PressBack();
  Run(kClosing);
  EXPECT_EQ(ShownMessage(), "third");
  EXPECT_EQ(notes, "confirm exit");
}

TEST_F(Dialogs, ASceneChangeDropsQueuedMessagesButNotHeldRequests) {
  MessageBoxConfirmTimeWait("shown", Note("ran out"), 2);
  MessageBoxConfirm("queued");
  SceneLoader::Instance()->_useLoadScene = true;
  FadeOutTo(SceneType::Lobby);
  // Requested once the change is under way, so it is kept for the new scene, while the two before
  // it go with the old one.
  MessageBoxConfirm("held");
  ASSERT_TRUE(RunUntil([] { return Scenes().ActiveName() == "Loading"; }));
  ASSERT_TRUE(RunUntil([] { return !Box().IsEmpty(); }));
  EXPECT_EQ(Scenes().ActiveName(), "Lobby");
  // Longer than the 2 s countdown of "shown", to prove that a dropped box no longer runs its
  // action.
  Run(5);
  EXPECT_EQ(ShownMessage(), "held");
  EXPECT_EQ(notes, "");
  PressBack();
  Run(kClosing);
  EXPECT_TRUE(Box().IsEmpty());
}

TEST_F(Dialogs, CountdownAndWaitingBoxesIgnoreTheBackKeyAndCloseThemselves) {
  bool arrived = false;
  MessageBoxConfirmTimeWait("bye", Note("confirmed"), 3);
  MessageBoxWaiting("wait", [&] { return arrived; });
  MessageBoxWaiting("for nothing", {});
  PressBack();
  Run(2.5);
  // After 2.5 of 3 s the remaining 0.5 s is displayed as 1, so the count is rounded up.
  EXPECT_EQ(ShownMessage(), "bye" + LanguageUtility::GetDescriptionFormat("RETURN_TO_TITLE_SEC_COUNT", 1));
  Run(1);
  EXPECT_EQ(notes, "confirmed");
  PressBack();
  Run(2);
  EXPECT_EQ(ShownMessage(), "wait");
  EXPECT_LT(Box()._progressImage->GetNode().transform.rotation.z, 0);
  arrived = true;
  // Time for two boxes: "wait" sees its condition come true, and "for nothing", whose condition is
  // empty, closes by itself.
  Run(1 + 2 * kClosing);
  EXPECT_TRUE(Box().IsEmpty());
  EXPECT_FALSE(Box()._back->IsActiveSelf());
  EXPECT_EQ(tween::RunningCount(), 0);
}

TEST_F(Dialogs, TheBlockStaysUntilTheLastWaitIsOverOrTimeRunsOut) {
  LoadingBlockUI::Instance()->OnUnlock.Add(Note("down "));
  Loading(&NewNode(), Lasting(1));
  // Outlasts the 1 s wait, so the block is still up at 2.5 s and comes down once, after both.
  Loading(&NewNode(), {[] { return true; }, [] { return Time().Now() > 3; }});
  Run(2.5);
  EXPECT_TRUE(LoadingBlockUI::Instance()->objLock->IsActiveSelf());
  Run(1);
  EXPECT_EQ(notes, "down ");

  Loading(&NewNode(), {[] { return false; }});
  Run(59);
  // Joins at 59 s but does not extend the limit: by 60.1 s the block is gone with both waits
  // unfinished.
  Loading(&NewNode(), Lasting(30));
  EXPECT_TRUE(IsLoading());
  Run(1.1);
  EXPECT_FALSE(IsLoading());
}

TEST_F(Dialogs, TheCommonSystemLocksWithTheCallersOwnTimeOut) {
  NewNode().Add<CommonUISystem>().block = LoadingBlockUI::Instance();
  CommonUISystem::Loading(&NewNode(), 2, Lasting(30));
  Run(1.9);
  EXPECT_TRUE(IsLoading());
  Run(0.2);
  EXPECT_FALSE(IsLoading());
}

TEST_F(Dialogs, AWaitThatFailsReleasesTheBlock) {
  Loading(&NewNode(), {[]() -> bool { throw std::runtime_error("broken"); }});
  // No frame has run yet: the condition is tried within the call, and its exception ends the wait
  // at once.
  EXPECT_FALSE(IsLoading());
  EXPECT_TRUE(Logged("broken"));

  Node& caller = NewNode();
  Loading(&caller, {[&] { return caller.name.empty(); }});
  caller.Destroy();
  Frames(2);
  EXPECT_FALSE(IsLoading());
  EXPECT_TRUE(Logged("caller object is missing"));
}

TEST_F(Dialogs, ToastsShowOneAfterTheOther) {
  const InstanceMessage& toast = *InstanceMessage::Instance();
  // A backslash followed by n, two characters, which the toast turns into a line break.
  InstanceMessageUtility::SetInstanceMessage("two\\nlines");
  InstanceMessageUtility::SetInstanceMessage("next");
  // Readings fall at 0.1, 2.1, 3.1 and 5.1 s: half faded in, still the first toast, the second,
  // then hidden.
  Run(0.1);
  EXPECT_NEAR(toast._messageText->color.a, 0.5, 1e-3);
  Run(2);
  EXPECT_EQ(toast._messageText->GetText(), "two\nlines");
  Run(1);
  EXPECT_EQ(toast._messageText->GetText(), "next");
  Run(2);
  EXPECT_FALSE(toast._uiGroup->IsActiveSelf());
}

TEST_F(Dialogs, APopupOpensWhileTheGameIsPaused) {
  Time().scale = 0;
  Node& panel = NewNode();
  auto& backdrop = NewNode().Add<Image>();
  // Asking for an opacity of 0 gives 0.6, while 0.8 is used as it stands.
  for (const auto& [asked, reached] : {std::pair(0.f, 0.6f), std::pair(0.8f, 0.8f)}) {
    TweenAnimationUtility::OpenPopUpTween(&panel, &backdrop, asked, Note("open "));
    EXPECT_EQ(panel.transform.scale, Vec3(0));
    Run(kClosing);
    EXPECT_EQ(backdrop.color.a, reached);
  }
  EXPECT_EQ(notes, "open open ");
}

TEST_F(Dialogs, AClockHandShiversAndRestsOneTickOn) {
  Node& hand = NewNode();
  TweenAnimationUtility::ClockRotateTween(hand);
  Run(0.25);
  // Swings 5 degrees past the tick at -45 before settling on it.
  EXPECT_NEAR(hand.transform.rotation.z, -50, 1e-3);
  Run(1);
  EXPECT_EQ(hand.transform.rotation.z, -45);
}

TEST_F(Dialogs, APopupByTypeNeedsItsTemplate) {
  using namespace PopupUtility;
  EXPECT_EQ(CreatePopup(PopupType::Conflict), nullptr);
  Scenes().RegisterTemplate("UI/Conflict/ConflictUI", [](Node& node) { node.Add<Image>(); });
  EXPECT_NE(CreatePopup<Image>(PopupType::Conflict), nullptr);
}

}  // namespace
}  // namespace Melvo
