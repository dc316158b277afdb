/*
 * Checks two ways of showing a number: a text that counts up while it swells, and a row of digit
 * pictures. Fixture helpers build either one with its settings in place, and the tests then set
 * values and look at the text or at the visible pictures halfway through the count. Fractions are
 * cut off in the shown number, which several expected values depend on.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/animation_number.h"
#include "fx/text_count_animation.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

class Numbers : public testing_support::EngineTest {
 protected:
  TextCountAnimation& Counter() {
    return *NewNode()
                .AddChild("Counter",
                          [](Node& node) {
                            auto& counter = node.Add<TextCountAnimation>();
                            counter._animationText = node.Add<Text>();
                            // Rises to 1 at half of the count and is back at 0 at its end, so the
                            // text finishes at its normal size.
                            counter._sclaeCurve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
                          })
                .Get<TextCountAnimation>();
  }

  static void BuildPictureNumber(Node& node) {
    const auto picture = [](char symbol) {
      return std::make_shared<Sprite>(Sprite{.name = {symbol}, .size = {10, 20}});
    };
    auto& number = node.Add<AnimationNumber>();
    for (const char symbol : std::string_view("0123456789,")) {
      // The list's size before the insertion serves as the symbol's type, so the order of the
      // string matters: '0' gets 0 and ',' gets 10.
      number._numberInfo.push_back({static_cast<NumType>(number._numberInfo.size()), picture(symbol)});
    }
    number._special = picture('x');
    number._scaleGroup = node;
    number._defaultNumImage = node.AddChild().Add<Image>();
    number._useComma = true;
    number._commaSizeRate = 0.5f;
    number._maxNumberCount = 4;
    // Left asleep so that a test can set a value first and see it shown on waking.
    node.SetActive(false);
  }

  // Each picture and its x, from left to right.
  static std::string Pictures(const Node& node) {
    std::string shown;
    for (const auto& child : node.Children()) {
      const Image& image = *child->Get<Image>();
      // Spare pictures stay among the children but are switched off, and their sprites are not
      // read.
      if (image.IsActiveAndEnabled())
        shown += fmt::format("{}@{} ", image.sprite->name, child->LocalPosition().x);
    }
    return shown;
  }
};

TEST_F(Numbers, TheTextFollowsItsFormat) {
  auto& counter = Counter();
  counter._useComma = counter._usePlusMark = true;
  // Zero is shown as no text at all, a negative number gets no plus mark, and three digits need no
  // comma.
  const std::pair<int, std::string> cases[] = {
      {1234, "+1,234"}, {0, ""}, {999, "+999"}, {-123456, "-123,456"}};
  for (const auto& [value, text] : cases) {
    counter.SetCount(value, false);
    EXPECT_EQ(counter._animationText->GetText(), text);
  }
}

TEST_F(Numbers, ASecondCountStartsFromTheFirstOnesTarget) {
  auto& counter = Counter();
  const Text& text = *counter._animationText;
  counter.SetCount(101);
  Run(0.25);
  // Half of 101 is 50.5, shown as 50. The curve is at its peak here, hence the swollen scale.
  EXPECT_EQ(text.GetText(), "50");
  EXPECT_NEAR(text.GetNode().transform.scale.x, 2.2, 1e-3);
  counter.SetCount(300);
  // The new count starts from 101, the old target, and not from the 50 on display. Halfway to 300
  // is 200.5, shown as 200.
  EXPECT_EQ(text.GetText(), "101");
  Run(0.25);
  EXPECT_EQ(text.GetText(), "200");
  Run(1);
  // The value is already reached, so no tween may be started.
  counter.SetCount(300);
  EXPECT_EQ(tween::RunningCount(), 0);
}

TEST_F(Numbers, InitializingInTheMiddleOfAPulseDoesNotKeepTheSwelling) {
  auto& counter = Counter();
  counter.SetCount(100);
  // The pulse is at its largest here, so a reset that took the current scale as the normal one
  // would leave the text swollen.
  Run(0.25);
  counter.Initialize();
  Run(1);
  EXPECT_EQ(counter.GetNode().transform.scale, Vec3(1));
  EXPECT_EQ(counter._animationText->GetText(), "");
}

TEST_F(Numbers, PicturesAreLaidOutFromTheOnesAsFarAsTheyGo) {
  Node& node = NewNode().AddChild("Number", BuildPictureNumber);
  auto& number = *node.Get<AnimationNumber>();
  number.UpdateValue(1234);
  node.SetActive(true);
  // Digits stand 10 apart and the symbol goes one place left of the first. The half-width comma
  // takes no room of its own: it sits at 5, between 0 and 10.
  EXPECT_EQ(Pictures(node), "x@-10 1@0 ,@5 2@10 3@20 4@30 ");
  number.UpdateValue(12345);
  EXPECT_EQ(Pictures(node), "1@0 2@10 ,@15 3@20 4@30 5@40 ") << "the symbol's picture went to a digit";
  number.UpdateValue(123456);
  // Five digits and a comma already use the six pictures. A sixth digit would need a seventh, and
  // the display stays at 12,345.
  EXPECT_EQ(Pictures(node), "1@0 2@10 ,@15 3@20 4@30 5@40 ");

  number.InitializeValue();
  number._animationTime = 1;
  number._valueChangeAnimation = true;
  number.UpdateValue(15);
  Run(0.5);
  // Halfway from 0 to 15 is 7.5, shown as 7.
  EXPECT_EQ(Pictures(node), "x@-10 7@0 ");
}

}  // namespace
}  // namespace Melvo
