/*
 * Routes host touches to two squares that write every event they get into one shared log, then
 * checks a drag meter and the marks that touches leave on the field. A test moves fingers, and
 * AfterAFrame runs a frame and takes the log, so each expectation covers just what came since the
 * last one, in its order. An empty string therefore means that nothing was delivered.
 */
#include "app/game_manager.h"
#include "play/input/drag_check.h"
#include "play/input/game_mode_input_manager.h"
#include "play_test.h"

namespace Melvo::Mode::Zirize {
namespace {

// A square that notes what reaches it, after its node's name.
class Pad : public ObjectInputBase {
 public:
  explicit Pad(std::string& log) : log_(log) { _type = AddRemoveType::Enable_Disable; }

  // The one answer a test changes; the others stay true, so that whatever the router offers shows
  // up in the log.
  bool acceptsDown = true;

  bool ValidInputDown() const override { return acceptsDown; }
  bool ValidInputUp() const override { return true; }
  bool ValidInputMove() const override { return true; }
  bool ValidInputNotHitMove() const override { return true; }
  bool ValidInputPressOutFocus() const override { return true; }
  void InputDown(Vec2) override { Note("down"); }
  void InputUp() override { Note("up"); }
  void InputMove(Vec2) override { Note("move"); }
  void InputNotHitMove(Vec2) override { Note("off"); }
  void InputPressOutFocus() override { Note("out"); }

 private:
  void Note(std::string_view event) { log_ += fmt::format("{}:{} ", GetNode().name, event); }
  std::string& log_;
};

class RouterTest : public PlayTest {
 protected:
  static constexpr Vec2 kOnA{260, 640}, kOnB{460, 640}, kOnNothing{360, 100};

  Pad& AddPad(std::string name, float x) {
    Node& node = NewNode(name);
    node.layer = LayerIndex(GameModeInputManager::kInputLayer);
    node.transform.position = {x, 0, 1};
    node.Add<BoxCollider>();
    return node.Add<Pad>(log);
  }

  std::string AfterAFrame() {
    Frames();
    return std::exchange(log, {});
  }

  std::string log;
  GameModeInputManager& router = NewNode().Add<GameModeInputManager>();
  Pad& a = AddPad("a", -1);
  Pad& b = AddPad("b", 1);
};

TEST_F(RouterTest, EveryWayOfRoutingDeliversEachPhaseOfASlideOnce) {
  for (int way = 0; way < 8; ++way) {
    SCOPED_TRACE(way);
    // The three bits of way set one switch each: 5, binary 101, routes on arrival, leaves the ray
    // check off and takes callback type 1.
    router.routeOnArrival = way & 1;
    router._inputCheckRay = way & 2;
    router._type = static_cast<GameModeInputManager::InputCallbackType>(way >> 2);

    host.TouchDown(0, kOnA);
    EXPECT_EQ(AfterAFrame(), "a:down ");
    EXPECT_EQ(AfterAFrame(), "a:move ");
    host.TouchMove(0, kOnB);
    EXPECT_EQ(AfterAFrame(), "b:move ");
    host.TouchMove(0, kOnNothing);
    // b never had a down, yet the slide over it makes it hear off, out and up just as a does.
    EXPECT_EQ(AfterAFrame(), "a:off b:off a:out b:out ");
    host.TouchUp(0);
    EXPECT_EQ(AfterAFrame(), "a:up b:up ");
    host.Tap(kOnNothing);
    EXPECT_EQ(AfterAFrame(), "");
  }
}

TEST_F(RouterTest, FingersAreApartAndARefusedOneIsStillLifted) {
  a.acceptsDown = false;
  host.TouchDown(0, kOnA);
  host.TouchDown(1, kOnB);
  EXPECT_EQ(AfterAFrame(), "b:down ");
  host.TouchUp(0);
  EXPECT_EQ(AfterAFrame(), "a:up b:move ");
  // Finger 1 is still down; going to the background lifts it without a TouchUp.
  host.SetInBackground(true);
  host.SetInBackground(false);
  EXPECT_EQ(AfterAFrame(), "b:up ");
}

TEST_F(RouterTest, WhatIsDisabledOrGoneHearsNothingAndTheFirstRouterStays) {
  const Ref<Node> second = NewNode();
  second->Add<GameModeInputManager>();
  // Adding a second router destroys that router's node, which empties the Ref.
  EXPECT_FALSE(second);

  b.SetEnabled(false);
  host.TouchDown(0, kOnA);
  host.TouchDown(1, kOnB);
  EXPECT_EQ(AfterAFrame(), "a:down ");
  // Finger 0 is still down on a, so its lift is meant for a receiver that no longer exists.
  a.GetNode().DestroyNow();
  host.TouchUp(0);
  EXPECT_EQ(AfterAFrame(), "");
}

TEST_F(RouterTest, ADragIsMeasuredStepByStepAgainstTheScreen) {
  host.device.screenSize = {1440, 2560};
  std::vector<float> rates;
  Node& node = NewNode().AddChild("Drag", [&](Node& built) {
    auto& drag = built.Add<DragCheck>();
    drag._checkEvent = DragCheck::DragEvent::Vertical;
    drag._rateCallback = [&](float rate) { rates.push_back(rate); };
  });
  PointerEvent event;
  node.Get<DragCheck>()->OnBeginDrag(event);
  event.position = {30, 225};
  node.Get<DragCheck>()->OnDrag(event);
  event.position.y -= 112.5f;
  node.Get<DragCheck>()->OnEndDrag(event);
  // The 225 up gives 2 and the 112.5 back gives -1, not 1, as each rate covers only the step since
  // the last event. The 30 sideways adds nothing to a vertical drag.
  EXPECT_THAT(rates, testing::ElementsAre(2, -1));
}

using TouchEffectTest = PlayTest;

TEST_F(TouchEffectTest, SparksFollowFingersAndRipplesFadeEvenInAPause) {
  stage.InstallChart(kSong, DrawnChart("12"));
  ASSERT_TRUE(Load(kSong));
  const auto shown = [&](std::string_view effect) {
    const auto& nodes = stage.root->Find("Field/TouchEffect")->Find(effect)->Children();
    return std::ranges::count_if(nodes, &Node::IsActiveSelf);
  };

  for (int finger : {0, 1}) host.TouchDown(finger, {100, 100});
  GameManager::Instance().Pause();
  host.TouchDown(2, {100, 100});
  Frames();
  // The finger that came down in the pause adds no spark, though three ripples are counted below.
  EXPECT_EQ(shown("Sparks"), 2);
  for (int finger : {0, 1, 2}) host.TouchUp(finger);
  Run(0.4);
  EXPECT_EQ(std::pair(shown("Sparks"), shown("Ripples")), std::pair(0L, 3L));
  Run(0.2);
  EXPECT_EQ(shown("Ripples"), 0);
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
