/*
 * Drives a scroll view with simulated drags, taps and wheel turns, and checks where its content
 * comes to rest. The fixture builds the scene anew for each test, which moves the pointer, lets
 * time pass with Run() and then reads the content's position and the recorded clicks. Positions go
 * from 0 at the top to 2600 at the bottom, the content's 3000 less the view's 400.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/controls/button.h"
#include "support/controls_test.h"

namespace engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A view of 400 onto a content of 3000 that is all one button.
class ScrollViewTest : public testing_support::ControlsTest {
 protected:
  ScrollViewTest() {
    content.transform.size.y = 3000;
    Button& button = Put<Button>(content, {0, 0}, {0, 0});
    button.GetNode().transform.Stretch();
    button.onClick.Add(Note("click"));
  }

  ScrollView& view = Put<ScrollView>(canvas, {0, 0}, {400, 400});
  Node& content = view.AddContent();
  // A reference, so each read gives the place where the content is at that moment.
  const float& scrolled = content.transform.position.y;
  const Vec2 middle = PointOf(view);
};

TEST_F(ScrollViewTest, AWobbleClicksAndADragScrolls) {
  Drag(middle, {0, 9});
  Lift();
  EXPECT_THAT(recorder.Take(), SizeIs(1));
  EXPECT_EQ(scrolled, 0);

  // Eleven steps of 10 pixels: 100 of the 110 reach the content, none of the 50 sideways do, and
  // the button gets no click.
  Drag(middle, {50, 110}, 11);
  Run(0.5);
  Lift();
  Run(1);
  EXPECT_THAT(recorder.calls, IsEmpty());
  EXPECT_NEAR(scrolled, 100, 0.1);
  EXPECT_EQ(content.transform.position.x, 0);
}

TEST_F(ScrollViewTest, AFlickCoastsEvenWhilePausedAndATapOnlyStopsIt) {
  Time().scale = 0;
  Drag(middle, {0, 200});
  Lift();
  Run(0.3);
  EXPECT_GT(scrolled, 400);
  host.Tap(middle);
  EXPECT_FALSE(view.IsMoving());
  EXPECT_THAT(recorder.calls, IsEmpty());
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackUnlessClamped) {
  Drag(middle, {0, -300});
  EXPECT_THAT(scrolled, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Lift();
  Run(1);
  EXPECT_EQ(scrolled, 0);

  // 0.1 above the bottom is 260 of the 2600, so the drag starts from 2340 and coasts into the end.
  view.SetVerticalNormalizedPosition(0.1f);
  Drag(middle, {0, 200}, 3);
  Lift();
  Run(2);
  EXPECT_EQ(scrolled, 2600);
  EXPECT_FALSE(view.IsMoving());

  view.movement = ScrollView::Movement::Clamped;
  Drag(middle, {0, 300});
  EXPECT_EQ(scrolled, 2600);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsAndChangesAreReported) {
  std::vector<Vec2> reports;
  view.onValueChanged.Add([&](Vec2 position) { reports.push_back(position); });
  host.TurnWheel(middle, {0, -2});
  Run(1);
  EXPECT_NEAR(scrolled, 2 * view.wheelStep, 0.01);
  EXPECT_NEAR(reports.back().y, 1 - scrolled / 2600, 1e-4);

  host.TurnWheel(middle, {0, 50});
  Run(1);
  EXPECT_NEAR(scrolled, 0, 0.01);
  reports.clear();
  Run(1);
  EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace engine
