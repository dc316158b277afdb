// The dialogs that last across scenes, in their real templates.
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/visible_graphics.h"
#include "screens/common/kit.h"
#include "support/journey_test.h"
#include "ui/dialogs/instance_message.h"
#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box.h"

namespace Melvo {
namespace {

using SharedDialogs = testing_support::JourneyTest;

// The number of reachable controls in the lobby is the yardstick: it must fall to zero while the
// block waits and return in full while the toast is up.
TEST_F(SharedDialogs, TheLoadingBlockStopsEveryTouchAndAToastStopsNone) {
  LaunchToLobby();
  Steps("wait 2");
  const std::size_t controls = ReachableControls().size();
  // With no control to begin with, both comparisons below would hold without proving anything.
  ASSERT_GT(controls, 0u);

  bool loaded = false;
  // The condition reads the flag by reference, so setting the flag further down is what ends the
  // block.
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
  // Ten lines at the full body size, with nothing overflowing, mean that the box became taller and
  // the text was not shrunk.
  MessageBoxUtility::MessageBoxConfirm("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  Steps("until control MessageBox.ClickExitBtn\nwait 0.3");
  Text& text = *MessageBox::Instance()->_notifyText;
  EXPECT_EQ(text.FittedFontSize(), kit::kBody.size);
  EXPECT_FALSE(text.Overflows());
  EXPECT_FALSE(CanPress("MessageBox.ClickCancelBtn"));

  // The condition is false for good, so the waiting box cannot end by itself during the test.
  MessageBoxUtility::MessageBoxWaiting("One moment", [] { return false; });
  // The waiting box was asked for while the first was still open, so the first is closed before
  // the new text is awaited. The back key must then leave that text standing.
  Steps("press MessageBox.ClickExitBtn\nuntil text One moment\nback\nwait 0.5");
  EXPECT_TRUE(Shows("One moment"));
  EXPECT_TRUE(ReachableControls().empty());
}

// The walk starts at the node itself, so a node counts as within itself.
bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above == &ancestor) return true;
  }
  return false;
}

// The screen rectangles of the graphics in the message box's card: its plate, and every other but the
// shadow beneath it and the close mark on its corner.
struct BoxOnScreen {
  engine::Rect plate;
  std::vector<engine::Rect> parts;
  std::optional<engine::Rect> text;
  std::optional<engine::Rect> confirm;
};

// Reads the box as it stands in this frame, so call it once the box has settled. It relies on the
// order of the card's children: the shadow first, the plate second. A text or confirm button that
// is not drawn leaves its optional empty.
BoxOnScreen MessageBoxOnScreen() {
  const MessageBox& box = *MessageBox::Instance();
  const Node& card = *box._messageGroup;
  const Node* shadow = card.Children().at(0).get();
  const Node* plate = card.Children().at(1).get();
  BoxOnScreen found;
  for (const engine::VisibleGraphic& visible : engine::VisibleGraphics()) {
    const Node& node = visible.graphic->GetNode();
    const std::optional<engine::Rect> rect = visible.ScreenRect();
    if (!rect || &node == shadow || &node == &box._exitBtnImage->GetNode()) continue;
    if (!IsWithin(node, card)) continue;
    if (&node == plate) {
      found.plate = *rect;
    } else {
      found.parts.push_back(*rect);
    }
    if (visible.graphic == &*box._notifyText) found.text = rect;
    // Asking for the Selectable on the graphic's own node picks the button's face and passes over
    // a label on a child node.
    if (node.Get<Selectable>() && IsWithin(node, *box._confirmBtsGroup)) {
      found.confirm = rect;
    }
  }
  return found;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // Forgives rounding: against an outer edge at 0, an inner edge at -0.5 passes and one at -1.5
  // fails.
  constexpr float kSlack = 1;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

TEST_F(SharedDialogs, AMessageOfAnyLengthStaysInItsBoxWhichStaysOnTheScreen) {
  LaunchToLobby();
  std::string notice;
  // The sentence has 72 characters, so the loop ends after 35 rounds with 2520.
  while (notice.size() < 2500)
    notice += "The stage is being tuned for tonight; please come back within the hour. ";
  MessageBoxUtility::MessageBoxConfirm(notice);
  Steps("until control MessageBox.ClickExitBtn\nwait 0.3");
  const BoxOnScreen box = MessageBoxOnScreen();
  const engine::Rect screen{{0, 0}, Vec2(host.device.screenSize)};
  EXPECT_TRUE(Inside(box.plate, screen));
  for (const engine::Rect& part : box.parts) EXPECT_TRUE(Inside(part, box.plate));

  // The text is as small as the look allows, and what is left scrolls up between the badge and the button.
  Text& text = *MessageBox::Instance()->_notifyText;
  EXPECT_EQ(text.FittedFontSize(), kit::kCaption.size);
  EXPECT_FALSE(text.Overflows());
  ASSERT_TRUE(box.text);
  ASSERT_TRUE(box.confirm);
  EXPECT_GT(box.text->min.y, box.confirm->max.y);  // y points up on the screen

  // A finger brings its end into sight.
  ScrollView* view = text.GetNode().GetInParents<ScrollView>();
  ASSERT_NE(view, nullptr);
  // The position runs from 1 at the beginning of the text to 0 at its end.
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
  const Vec2 middle = box.text->Center();
  // Touches count y downwards from the top, rectangles upwards from the bottom: on a screen 1280
  // high, a middle at 500 becomes 780.
  const float y = static_cast<float>(host.device.screenSize.y) - middle.y;
  // Each stroke moves the finger up by 12 steps of 50, from y + 300 to y - 300, so four strokes
  // drag 2400 in all.
  for (int stroke = 0; stroke < 4; ++stroke) {
    std::string drag = fmt::format("touch down 0 {} {}\n", middle.x, y + 300);
    for (int step = 1; step <= 12; ++step) {
      drag += fmt::format("wait 0.02\ntouch move 0 {} {}\n", middle.x, y + 300 - step * 50);
    }
    Steps(drag + fmt::format("touch up 0 {} {}\nwait 0.5", middle.x, y - 300));
  }
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
  EXPECT_TRUE(CanPress("MessageBox.ClickConfirmBtn"));
}

TEST_F(SharedDialogs, AMessageOverTwoPopupsLeavesTheirTitlesInSight) {
  // The titles are looked up further down by their English words.
  language = LanguageType::English;
  PrepareSave([](LocalGameData& save) { save._playerInfoData.IsFirstLogin = false; });
  LaunchToLobby();
  Steps("press LobbyScene.OnClickOption\nwait 0.5\npress OptionUI.OnClickBtn_Language\nwait 0.5");
  Steps("press LanguageScrollItem.ClickLanguageBtn 2\nuntil control MessageBox.ClickCancelBtn\nwait 0.3");
  const BoxOnScreen box = MessageBoxOnScreen();
  for (const engine::Rect& part : box.parts) EXPECT_TRUE(Inside(part, box.plate));
  for (const engine::VisibleGraphic& visible : engine::VisibleGraphics()) {
    const auto* title = dynamic_cast<const Text*>(visible.graphic);
    if (!title || (title->GetText() != "Options" && title->GetText() != "Language")) continue;
    // An empty intersection means that the title and the plate share no area, so the box hides no
    // part of it.
    EXPECT_TRUE(visible.ScreenRect()->Intersection(box.plate).IsEmpty()) << title->GetText();
  }
}

}  // namespace
}  // namespace Melvo
