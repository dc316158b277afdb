/*
 * Drives buttons, toggles and the drag threshold through simulated touches and checks the
 * callbacks, scale and sound that result. The fixture puts one button on the canvas, whose
 * handlers write "click" and "long" into the shared recorder; tests touch a control, run time
 * forward, then read or take the calls. The runs between touches are part of each case, because
 * they decide which animation or delay the next touch meets.
 */
#include "audio/sound_manager.h"
#include "engine/ui/controls/reachable_controls.h"
#include "support/controls_test.h"
#include "support/packed_content.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_toggle.h"
#include "ui/widgets/drag_threshold.h"

namespace Melvo::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CommonControlsTest : public testing_support::ControlsTest {
 protected:
  CommonControlsTest() {
    button._onClickEvent.Add(Note("click"));
    button._onLongClick.Add(Note("long"));
    // The button scales its own node, the one that the scale reference below watches live.
    button._animationObjList = {button.GetNode()};
  }

  void Hold(const Component& control, double seconds) {
    host.TouchDown(0, PointOf(control));
    Run(seconds);
    Lift();
  }

  CommonButton& button = Put<CommonButton>(canvas, {0, -400}, {200, 100});
  // Initialised from button, so it must stay declared after it.
  const float& scale = button.GetNode().transform.scale.x;
};

TEST_F(CommonControlsTest, AButtonGivesAndBouncesEvenWhilePaused) {
  // With the time scale at 0, the press and the bounce can pass only on unscaled time.
  Time().scale = 0;
  host.TouchDown(0, ReachableControls("Recorder.Note").at(0).point);
  Frames();
  EXPECT_EQ(scale, 0.9f);
  Lift();
  EXPECT_THAT(recorder.calls, ElementsAre("click"));
  // The runs add up, so the scale is read 0.135, 0.285, 0.385 and 0.585 s after the lift: growing,
  // full, a small dip, full again.
  for (const auto& [seconds, expected] : {std::pair(0.135, 0.95), {0.15, 1.0}, {0.1, 0.98}, {0.2, 1.0}}) {
    Run(seconds);
    EXPECT_NEAR(scale, expected, 0.007);
  }

  // Ends 300 from a button whose half height is 50; the press has to be undone although no Lift
  // follows.
  Drag(PointOf(button), {0, 300});
  EXPECT_EQ(scale, 1);
}

// A click bounces the button up from its pressed scale; a quick second tap on its rim still finds it, where
// it stays, and only there.
TEST_F(CommonControlsTest, TwoQuickTapsOnTheRimOfAButtonBothReachIt) {
  // At the pressed scale of 0.9 the button reaches 90 by 45 from its middle, not 100 by 50, so the
  // first three spots miss the shrunken shape but hit the resting one.
  const struct {
    Vec2 spot;  // from the middle, in design pixels
    double pause;
    bool movesAway;
    int clicks;
  } kCases[] = {
      {{96, 0}, 0, false, 2}, {{-96, 46}, 0.1, false, 2}, {{0, 48}, 0.2, false, 2}, {{0, 0}, 0, true, 1}};
  Node& node = button.GetNode();
  const Vec2 place(node.transform.position);
  bool moving = false;
  button._onClickEvent.Add([&] {
    if (moving) node.transform.MoveTo(place + Vec2(0, 300));
  });
  for (const auto& [spot, pause, movesAway, clicks] : kCases) {
    SCOPED_TRACE(fmt::format("{} {}", spot.x, spot.y));
    // Taken before the first tap, while the button is at full size; later the same spot would map
    // to a scaled point.
    const Vec2 point = LocalToScreen(node)(spot);
    moving = movesAway;
    host.Tap(PointOf(button));
    Run(pause);
    host.Tap(point);
    EXPECT_THAT(recorder.Take(), SizeIs(clicks));
    // Lets the bounce end, so that the next case again measures a button at rest.
    Run(1);
    node.transform.MoveTo(place);
  }
}

TEST_F(CommonControlsTest, OnlyAnInteractableButtonSoundsButAnyToggleDoes) {
  testing_support::InstallPackedContent();
  SoundManager& sounds = SoundManager::Instance();
  sounds.Initialize();
  sounds.LoadDefaultSound();
  sounds.ChangeSFXVolume(1, 1);
  float peak = 0;
  // Keeps the highest sample since isHeard last reset it; the 2 s run there lets one click fade
  // before the next tap.
  host.soundMixed.Add([&](std::span<const float> block) { peak = std::max(peak, std::ranges::max(block)); });
  const auto isHeard = [&](const Component& control) {
    peak = 0;
    host.Tap(PointOf(control));
    Run(2);
    return peak > 0.01f;
  };

  EXPECT_TRUE(isHeard(button));
  button.interactable = false;
  EXPECT_FALSE(isHeard(button));
  EXPECT_THAT(recorder.calls, SizeIs(1));

  auto& toggle = Put<CommonToggle>(canvas, {0, 0}, {100, 100});
  toggle.interactable = false;
  toggle.clickSound = FXSound::Btn_Click;
  EXPECT_TRUE(isHeard(toggle));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(CommonControlsTest, TheGuardDropsAQuickSecondClick) {
  button._useClickDelay = true;
  // Places the length of the guard between 0.3 and 0.6 s.
  for (const auto& [pause, clicks] : {std::pair(0.3, 1), {0.6, 2}}) {
    host.Tap(PointOf(button));
    Run(pause);
    host.Tap(PointOf(button));
    EXPECT_THAT(recorder.Take(), SizeIs(clicks));
    Run(1);
  }
}

TEST_F(CommonControlsTest, ALongClickTakesThePlaceOfTheClick) {
  // A hold of 0.8 s is still a click; one of 1.1 s is a long click, whose release adds no second
  // call.
  Hold(button, 0.8);
  Hold(button, 1.1);
  EXPECT_THAT(recorder.Take(), ElementsAre("click", "long"));
  EXPECT_EQ(scale, 1);

  auto& toggle = Put<CommonToggle>(canvas, {0, 0}, {100, 100});
  toggle.onLongClick.Add(Note("long"));
  Hold(toggle, 1.1);
  EXPECT_THAT(recorder.calls, ElementsAre("long"));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(CommonControlsTest, ADefaultToggleComesOnAndItsCallbacksDoNotNest) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  group.allowSwitchOff = true;
  const auto& toggle = Put<CommonToggle>(canvas, {0, 0}, {100, 100}, [&](CommonToggle& made) {
    made.group = group;
    made.isOnDefault = true;
    made.onSelected.Add(Note("selected"));
    // Switches the toggle off from inside its own callback: the change holds, but "unselected" is
    // not called.
    made.onSelected.Add([&] { made.SetOn(false); });
    made.onUnselected.Add(Note("unselected"));
  });
  EXPECT_THAT(recorder.calls, IsEmpty());
  Frames();
  EXPECT_THAT(recorder.calls, ElementsAre("selected"));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(CommonControlsTest, FramesFollowTheirTab) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  const auto put = [&](float x, bool isDefault) -> CommonTabToggle& {
    return Put<CommonTabToggle>(canvas, {x, 0}, {100, 100}, [&](CommonTabToggle& tab) {
      tab.group = group;
      tab.isOnDefault = isDefault;
      tab._frames = {NewNode()};
    });
  };
  const CommonTabToggle& first = put(0, true);
  const CommonTabToggle& second = put(200, false);
  const auto shown = [&] {
    return std::pair(first._frames[0]->IsActiveSelf(), second._frames[0]->IsActiveSelf());
  };
  Frames();
  EXPECT_EQ(shown(), std::pair(true, false));
  host.Tap(PointOf(second));
  EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(CommonControlsTest, TheDragThresholdIsHalfACentimetre) {
  host.device.dpi = 320;
  NewNode().Add<DragThreshold>();
  // Half a centimetre is 0.5 / 2.54 * 320 = 62.99 pixels, cut down to 62 and not rounded up.
  EXPECT_EQ(Service<EventSystem>().dragThreshold, 62);
}

}  // namespace
}  // namespace Melvo::UI
