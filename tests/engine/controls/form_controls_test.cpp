/*
 * Tests the dropdown and the immediate controls, which exist only while OnGui asks for them. Taps
 * and typed text go in through the host, and the results are read from listeners, from the form's
 * own fields and from the texts that are visible. Immediate controls measure y from the top and
 * the host from the bottom, so taps on them are written as 1280 minus y.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/immediate_gui.h"
#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/visible_graphics.h"
#include "support/controls_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using FormControlsTest = testing_support::ControlsTest;

TEST_F(FormControlsTest, ADropdownOpensOnTheScreenAndAnswersTheIndex) {
  // Close to the lower edge of the screen, so the list of options has to find room elsewhere.
  Dropdown& dropdown = Put<Dropdown>(canvas, {0, -500}, {300, 80}, [](Dropdown& made) {
    made.options = {"One", "Two", "Three", "Four"};
    made.caption = plain_look::AddCaption(made.GetNode());
  });
  std::vector<int> chosen;
  dropdown.onValueChanged.Add([&](int value) { chosen.push_back(value); });

  // Each tap reveals what the next one presses.
  const auto tap = [&](Vec2 point) {
    host.Tap(point);
    // Waits out the guard time, within which a tap on something just revealed is ignored.
    Run(EventSystem::kRevealGuard + 0.05);
  };
  tap(PointOf(dropdown));
  ASSERT_TRUE(dropdown.IsOpen());
  tap({10, 1200});
  EXPECT_FALSE(dropdown.IsOpen());

  tap(PointOf(dropdown));
  // The last control that can be reached is the last option, so "Four" answers with its index, 3.
  host.Tap(ReachableControls().back().point);
  EXPECT_THAT(chosen, ElementsAre(3));
  EXPECT_THAT(VisibleTexts(), ElementsAre("Four"));
}

struct Form : ImmediateGui {
  std::string name = "A";
  bool windowShown = true;

  void OnGui() override {
    GuiLabel({10, 0, 700, 50}, "A form", {.fontSize = 30, .alignment = Alignment::Left, .bold = true});
    // The field hands back the text as edited. Without the assignment, typing would be lost with
    // the next call.
    name = GuiTextField({100, 100, 200, 100}, name, {.fontSize = 40});
    // Not asking for the window is all it takes to remove it, along with everything in it.
    if (!windowShown) return;
    GuiWindow({180, 320, 360, 640}, "Window", [this] {
      GuiScrollingText({10, 50, 340, 480}, "A message", {.alignment = Alignment::TopLeft});
      // Places inside the window count from its corner: the button spans 870 to 950 from the top
      // of the screen, and the test taps it at 900.
      if (GuiButton({10, 550, 340, 80}, "Exit", {})) windowShown = false;
    });
  }
};

TEST_F(FormControlsTest, ImmediateControlsExistWhileTheyAreAskedFor) {
  Form& form = NewNode().Add<Form>();
  Frames();
  EXPECT_THAT(VisibleTexts(), Contains("A message"));
  host.Tap({360, 1280 - 900});
  Frames();
  EXPECT_FALSE(form.windowShown);
  EXPECT_THAT(VisibleTexts(), ElementsAre("A", "A form"));

  form.GetNode().Destroy();
  Frames(2);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(FormControlsTest, ATextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  const Form& form = NewNode().Add<Form>();
  const auto type = [&](const char* text) {
    host.Type(text);
    Frames(2);
  };
  // Typed before the field was tapped, so it goes nowhere.
  type("lost");
  host.Tap({200, 1280 - 150});
  EXPECT_TRUE(Service<Input>().wantsText);
  type("b한글");
  // Removes one whole Korean character, which is three bytes in UTF-8.
  host.PressKey(Key::Backspace);
  // A tap outside the field gives up the keyboard, so the text typed next is dropped as well.
  host.Tap({700, 10});
  type("lost");
  EXPECT_EQ(form.name, "Ab한");
  EXPECT_FALSE(Service<Input>().wantsText);
}

}  // namespace
}  // namespace engine
