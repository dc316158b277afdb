/*
 * Tests how touches turn into clicks on buttons and toggles, and which controls a tap can reach.
 * The fixture's host plays the finger, and listeners note their names in a recorder, so most
 * checks compare the recorded calls. A drag leaves the finger down until Lift, which lets a test
 * change the scene in the middle of a press.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/controls/toggle.h"
#include "support/controls_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ButtonTest : public testing_support::ControlsTest {
 protected:
  Button& PutButton(const char* name, Vec2 at = {0, 0}) {
    Button& button = Put<Button>(canvas, at, {200, 100});
    button.onClick.Add(Note(name));
    return button;
  }
};

TEST_F(ButtonTest, ShowsThePressAtOnceAndClicksOnReleaseOverIt) {
  Button& button = PutButton("play");
  // The touch lands on a child of the button, which has to pass it on to its parent.
  const Graphic& icon = Put<Graphic>(button.GetNode(), {0, 0}, {20, 20});
  host.TouchDown(0, PointOf(icon));
  Frames();
  EXPECT_EQ(button.targetGraphic->tint, button.pressedTint);
  EXPECT_THAT(recorder.calls, IsEmpty());
  Lift();
  EXPECT_EQ(button.targetGraphic->tint, kWhite);
  EXPECT_THAT(recorder.Take(), ElementsAre("play"));

  // The button reaches 100 to each side of its middle, so the finger ends well outside. Leaving
  // ends the pressed look, and coming back before the release restores it.
  Drag(PointOf(button), {300, 0});
  EXPECT_FALSE(button.IsPressed());
  Lift();
  EXPECT_THAT(recorder.calls, IsEmpty());

  Drag(PointOf(button), {300, 0});
  host.TouchMove(0, PointOf(button));
  Frames();
  EXPECT_TRUE(button.IsPressed());
  Lift();
  EXPECT_THAT(recorder.calls, SizeIs(1));
}

TEST_F(ButtonTest, DoesNotClickWhenCancelledCoveredOrForbidden) {
  Button& button = PutButton("play");
  Drag(PointOf(button), {0, 0});
  // Going to the background cancels the press, and returning does not revive it.
  host.SetInBackground(true);
  host.SetInBackground(false);
  Lift();
  EXPECT_FALSE(button.IsPressed());

  Drag(PointOf(button), {0, 0});
  // Put over the button while the finger is down, so the release, and the tap after it, meet the
  // cover.
  Graphic& cover = Put<Graphic>(canvas, {0, 0}, {720, 1280});
  Lift();
  host.Tap(PointOf(button));
  // Takes the cover out of play, so that the canvas group alone has to stop the next tap.
  cover.raycastTarget = false;

  canvas.Add<CanvasGroup>().interactable = false;
  host.Tap(PointOf(button));
  EXPECT_THAT(recorder.calls, IsEmpty());
}

TEST_F(ButtonTest, StillClicksWhenItShrinksFromUnderTheFinger) {
  Button& button = PutButton("play");
  // The finger is 98 from the middle, just inside the edge at 100. At a scale of 0.9 the edge
  // moves to 90 and the finger is outside without having moved.
  Drag(PointOf(button) + Vec2(98, 0), {0, 0});
  button.GetNode().transform.scale = Vec3(0.9f);
  Lift();
  EXPECT_THAT(recorder.calls, SizeIs(1));
}

TEST_F(ButtonTest, MayDestroyItselfInItsClick) {
  Button& button = PutButton("close");
  button.onClick.Add([&] { button.GetNode().DestroyNow(); });
  // Taken beforehand, since the button no longer exists at the second tap.
  const Vec2 point = PointOf(button);
  host.Tap(point);
  host.Tap(point);
  EXPECT_THAT(recorder.calls, SizeIs(1));
}

TEST_F(ButtonTest, AHitFilterLetsTouchesThroughToWhatIsBehind) {
  struct LeftHalf : Component, HitFilter {
    // Refuses the right half, where the touch goes on to the button behind.
    bool AcceptsHit(Vec2 localPoint) override { return localPoint.x < 0; }
  };
  PutButton("behind");
  const Vec2 middle = PointOf(PutButton("front").GetNode().Add<LeftHalf>());
  host.Tap(middle - Vec2(50, 0));
  host.Tap(middle + Vec2(50, 0));
  EXPECT_THAT(recorder.calls, ElementsAre("front", "behind"));
}

TEST_F(ButtonTest, ReachableControlsAreInReadingOrderAndCanBeTapped) {
  PutButton("half covered", {0, -300});
  // Covers x from -100 to 40 of a button that spans -100 to 100. Its middle is hidden, so a point
  // to tap must be found in the strip that is left.
  Put<Graphic>(canvas, {-30, -300}, {140, 200});
  PutButton("right", {200, 300});
  PutButton("left", {-200, 300});
  PutButton("off screen", {0, 2000});
  PutButton("disabled", {0, 500}).interactable = false;
  const Button& covered = PutButton("covered");
  Put<Graphic>(canvas, {0, 0}, {300, 200});

  // Reading order is from top to bottom and then from left to right, whatever the order of
  // creation.
  for (const ReachableControl& each : ReachableControls("Recorder.Note")) host.Tap(each.point);
  EXPECT_THAT(recorder.calls, ElementsAre("left", "right", "half covered"));
  EXPECT_THAT(ReachableControls(), SizeIs(3));
  EXPECT_THAT(ReachableControls("Recorder.Switch"), IsEmpty());
  EXPECT_FALSE(ReachablePoint(covered));
}

TEST_F(ButtonTest, ATapDoesNotCarryIntoWhatTheTapBeforeItRevealed) {
  enum class FirstClick { ShowsItInItsPlace, UncoversIt, EnablesIt, LeavesItBe, IsOnItToo };
  using enum FirstClick;
  const struct {
    FirstClick firstClick;
    bool takenAtOnce;
  } kCases[] = {{ShowsItInItsPlace, false},
                {UncoversIt, false},
                {EnablesIt, false},
                {LeavesItBe, true},
                {IsOnItToo, true}};
  for (const auto& [firstClick, takenAtOnce] : kCases) {
    SCOPED_TRACE(static_cast<int>(firstClick));
    const bool inPlace = firstClick == ShowsItInItsPlace || firstClick == UncoversIt;
    Button& second = PutButton("second", inPlace ? Vec2(0, 0) : Vec2(0, 300));
    // In the last case both names mean one button, whose own click must not hold back the next tap
    // on it.
    Button& first = firstClick == IsOnItToo ? second : PutButton("first");
    second.GetNode().SetActive(firstClick != ShowsItInItsPlace);
    second.interactable = firstClick != EnablesIt;
    // Does everything that any case needs. Where the second button is already shown and enabled,
    // this changes nothing.
    first.onClick.Add([&] {
      if (inPlace) first.GetNode().SetActive(false);
      second.GetNode().SetActive(true);
      second.interactable = true;
    });

    // Both taps come without a wait between them, so the second falls within the guard time of
    // whatever the first revealed.
    host.Tap(PointOf(first));
    recorder.Take();
    host.Tap(PointOf(second));
    EXPECT_THAT(recorder.Take(), SizeIs(takenAtOnce ? 1 : 0));
    // The answer about reachable points must agree with what a tap really does.
    EXPECT_EQ(ReachablePoint(second).has_value(), takenAtOnce);
    Run(EventSystem::kRevealGuard);
    host.Tap(PointOf(second));
    EXPECT_THAT(recorder.Take(), ElementsAre("second"));

    first.GetNode().DestroyNow();
    // With one button under both names, a second destruction would touch a node that is gone.
    if (&first != &second) second.GetNode().DestroyNow();
    // Removing buttons may uncover something too, so the guard time runs out before the next case.
    Run(EventSystem::kRevealGuard);
  }
}

TEST_F(ButtonTest, AToggleGroupKeepsExactlyOneOn) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  const auto put = [&](const char* name, float y) -> Toggle& {
    return Put<Toggle>(canvas, {0, y}, {100, 100}, [&](Toggle& toggle) {
      toggle.group = group;
      toggle.onMark = toggle.GetNode().AddChild();
      toggle.onValueChanged.Add(Bind(recorder, "Switch", name));
    });
  };
  Toggle& a = put("a", 0);
  Toggle& b = put("b", 200);
  host.Tap(PointOf(a));
  host.Tap(PointOf(b));
  host.Tap(PointOf(b));
  // The old toggle goes off before the new one comes on. The third tap hits the one that is on: it
  // stays on and reports so again.
  EXPECT_THAT(recorder.Take(), ElementsAre("a on", "a off", "b on", "b on"));
  EXPECT_FALSE(a.onMark->IsActiveSelf());
  EXPECT_TRUE(b.onMark->IsActiveSelf());

  // Now the group may be left with none on.
  group.allowSwitchOff = true;
  host.Tap(PointOf(b));
  EXPECT_THAT(recorder.calls, ElementsAre("b off"));
}

}  // namespace
}  // namespace engine
