// The dialogs that last across scenes, in their real templates.
#include "engine/ui/controls/reachable_controls.h"
#include "screens/common/kit.h"
#include "support/journey_test.h"
#include "ui/dialogs/instance_message.h"
#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box.h"

namespace Melvo {
namespace {

using SharedDialogs = testing_support::JourneyTest;

TEST_F(SharedDialogs, TheLoadingBlockStopsEveryTouchAndAToastStopsNone) {
  LaunchToLobby();
  Steps("wait 2");
  const std::size_t controls = ReachableControls().size();
  ASSERT_GT(controls, 0u);

  bool loaded = false;
  LoadingBlockUtility::Loading(&Scenes().ActiveRoot(), {[&] { return loaded; }});
  Steps("wait 0.1");
  EXPECT_TRUE(ReachableControls().empty());

  loaded = true;
  InstanceMessageUtility::SetInstanceMessage("Loaded");
  Steps("until text Loaded\nwait 0.5");
  EXPECT_EQ(ReachableControls().size(), controls);
}

TEST_F(SharedDialogs, TheMessageBoxGrowsWithItsTextAndAWaitingOneHasNoWayOut) {
  LaunchToLobby();
  MessageBoxUtility::MessageBoxConfirm("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  Steps("until control MessageBox.ClickExitBtn\nwait 0.3");
  Text& text = *MessageBox::Instance()->_notifyText;
  EXPECT_EQ(text.FittedFontSize(), kit::kBody.size);
  EXPECT_FALSE(text.Overflows());
  EXPECT_FALSE(CanPress("MessageBox.ClickCancelBtn"));

  MessageBoxUtility::MessageBoxWaiting("One moment", [] { return false; });
  Steps("press MessageBox.ClickExitBtn\nuntil text One moment\nback\nwait 0.5");
  EXPECT_TRUE(Shows("One moment"));
  EXPECT_TRUE(ReachableControls().empty());
}

}  // namespace
}  // namespace Melvo
