/*
 * Sends touches and keys to the test host, runs frames and reads what the Input service reports in
 * each. Touches sent between two frames show up in the next one, at most one phase a frame for
 * each contact, so a quick down and up takes two frames to come out. The touchArrived listeners do
 * not wait for that frame. The last test leaves input aside and looks for colliders by point and
 * by ray.
 */
#include "engine/input/input.h"

#include "engine/input/collider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum TouchPhase;

class InputTest : public testing_support::EngineTest {
 protected:
  std::vector<std::pair<int, TouchPhase>> NextFrameTouches() {
    Frames();
    std::vector<std::pair<int, TouchPhase>> touches;
    for (const Touch& touch : input.Touches()) touches.emplace_back(touch.finger, touch.phase);
    return touches;
  }

  BoxCollider& Box(float z, const char* layer = "Touchable") {
    Node& node = NewNode();
    node.layer = LayerIndex(layer);
    node.transform.position.z = z;
    return node.Add<BoxCollider>();
  }

  Input& input = Service<Input>();
};

TEST_F(InputTest, EachFingerGoesThroughItsOwnPhases) {
  host.TouchDown(0, {10, 10});
  host.TouchDown(1, {20, 20});
  // Held back for a frame, because the finger has yet to begin: the first frame still shows it at
  // (10, 10).
  host.TouchMove(0, {15, 15});
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Began), Pair(1, Began)));
  EXPECT_EQ(input.Touches()[0].position, Vec2(10, 10));
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Moved), Pair(1, Stationary)));
  host.TouchUp(0);
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Ended), Pair(1, Stationary)));
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(1, Stationary)));
}

TEST_F(InputTest, TwoTapsInsideOneFrameAreTwoWholeContacts) {
  // The second contact starts before the first has been reported as ended, so it gets number 1
  // although the host names finger 0 both times.
  for (int i = 0; i < 2; ++i) {
    host.TouchDown(0, {10, 10});
    host.TouchUp(0);
  }
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Began), Pair(1, Began)));
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Ended), Pair(1, Ended)));
  EXPECT_THAT(NextFrameTouches(), IsEmpty());
}

TEST_F(InputTest, ATouchIsAnnouncedBeforeItsFrameAndMarkedThere) {
  int arrivals = 0;
  // True for the first arrival alone. The mark lasts for the frame in which the touch begins and
  // is gone in the next.
  input.touchArrived.Add([&](Touch& touch) { touch.handledOnArrival = ++arrivals == 1; });
  host.TouchDown(0, {1, 1});
  host.TouchDown(1, {1, 1});
  EXPECT_EQ(arrivals, 2);
  Frames();
  EXPECT_TRUE(input.Touches()[0].handledOnArrival);
  EXPECT_FALSE(input.Touches()[1].handledOnArrival);
  Frames();
  EXPECT_FALSE(input.Touches()[0].handledOnArrival);
}

TEST_F(InputTest, AShortKeyPressIsSeenInOneFrame) {
  host.KeyDown(Key::Back);
  host.KeyUp(Key::Back);
  Frames();
  EXPECT_TRUE(input.WasPressed(Key::Back));
  Frames();
  EXPECT_FALSE(input.WasPressed(Key::Back));
}

TEST_F(InputTest, TheBackgroundLetsGoOfFingersAndKeys) {
  std::vector<bool> keyStates;
  input.keyChanged.Add([&](Key, bool down) { keyStates.push_back(down); });
  host.TouchDown(0, {1, 1});
  host.KeyDown(Key::D);
  host.KeyDown(Key::D);
  Frames();
  // Finger 0 has been in a frame, so it is reported as cancelled; finger 1 has not, and vanishes
  // unseen, as do finger 2 and F, which come in the background.
  host.TouchDown(1, {1, 1});
  host.SetInBackground(true);
  host.TouchDown(2, {1, 1});
  host.KeyDown(Key::F);
  host.SetInBackground(false);
  EXPECT_THAT(keyStates, ElementsAre(true, false));
  EXPECT_THAT(NextFrameTouches(), ElementsAre(Pair(0, Cancelled)));
}

TEST_F(InputTest, HitTestsFindTheNearestEnabledColliderOfTheLayer) {
  BoxCollider& far = Box(1);
  BoxCollider& near = Box(0.001f);
  Box(-1, "Other");
  // The ray from z -10 meets this box first, but it is flattened to no height and must not be hit.
  Box(-2).GetNode().transform.scale.y = 0;
  const LayerMask mask = MaskOf("Touchable");
  EXPECT_EQ(OverlapPoint({0, 0}, mask), &near);
  EXPECT_EQ(Raycast({0, 0, -10}, 100, mask), &near);
  EXPECT_EQ(Raycast({0, 0, 0.5f}, 100, mask), &far);
  // A reach of 5 from z -10 ends at -5, short of every box.
  EXPECT_EQ(Raycast({0, 0, -10}, 5, mask), nullptr);

  near.GetNode().SetActive(false);
  // For a box one unit high, this offset and the scale of 3 give y from 0 to 3, so 2.9 hits and
  // -0.1 misses.
  far.offset = {0, 0.5f};
  far.GetNode().transform.scale.y = 3;
  EXPECT_EQ(OverlapPoint({0, 2.9f}, mask), &far);
  EXPECT_EQ(OverlapPoint({0, -0.1f}, mask), nullptr);
}

}  // namespace
}  // namespace engine
