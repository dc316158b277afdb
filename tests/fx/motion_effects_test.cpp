/*
 * Drives the small motion, fade, shake and follow effects and the skeleton helpers in a headless
 * scene, and compares node or image state with worked-out values after a stretch of simulated
 * time. Most tests build their effect through one helper, which places the node and fills in the
 * settings before the component starts. Time then advances by seconds or by single frames, so the
 * expected numbers depend on how long was run before each check. Random effects are checked by
 * range and by change, since their exact values are unknown.
 */
#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "fx/appear_disappear_move_object.h"
#include "fx/followers.h"
#include "fx/random_effects.h"
#include "fx/shake_object.h"
#include "fx/skeletal_anim_utility.h"
#include "support/scene_test.h"

namespace Melvo {
namespace {

constexpr float kClose = 1e-2f;

class Effects : public testing_support::SceneTest {
 protected:
  // A T at (10, 20), set up before it wakes.
  template <class T>
  T& Make(std::function<void(T&)> setUp) {
    // The builder moves the node before it adds the component, so an effect that remembers its
    // home on waking finds (10, 20) there. A setting made after this call returns would come too
    // late for that.
    return *NewNode()
                .AddChild("Effect",
                          [=](Node& node) {
                            node.transform.MoveTo({10, 20});
                            setUp(node.Add<T>());
                          })
                .template Get<T>();
  }

  // The box that a node moves in during the next seconds.
  Rect Roaming(const Node& node, int seconds) {
    // Starts as a box without size at the present place, so a node that does not move yields an
    // empty box. The tests for rest rely on that.
    Rect box = Rect::Around(Vec2(node.LocalPosition()), Vec2(0));
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Frames();
      box = {glm::min(box.min, Vec2(node.LocalPosition())), glm::max(box.max, Vec2(node.LocalPosition()))};
    }
    return box;
  }
};

TEST_F(Effects, ASlideComesInOnceAndItsSceneCanSendItOut) {
  auto& slide = Make<AppearDisappearMoveObject>([](auto& made) {
    made._startDisAppear = true;
    made._disAppearPosition = {0, -200, 0};
  });
  const Vec3& position = slide.GetNode().transform.position;
  // The way out is an offset from home, not a place: 20 + -200 = -180.
  EXPECT_EQ(position.y, -180);
  int arrivals = 0;
  slide.AppearAction(-1, 0.5f, [&] { ++arrivals; });
  Run(0.6);
  // Of the 0.6 s, 0.5 s is waiting and 0.1 s is half of a 0.2 s slide, so y is halfway between
  // -180 and 20.
  EXPECT_NEAR(position.y, -80, kClose);
  // Asked again in mid-slide, it must still reach home and report a single arrival between the two
  // callbacks.
  slide.AppearAction(-1, 0, [&] { ++arrivals; });
  Run(1);
  EXPECT_EQ(position, Vec3(10, 20, 0));
  EXPECT_EQ(arrivals, 1);

  EXPECT_EQ(Scene().GetMaxAppearDisappearDurationTime(), 0.2f);
  Scene().AllDisappearAction();
  Run(1);
  EXPECT_EQ(position.y, -180);
  // A slide that is already out adds nothing to the time its scene has to wait.
  EXPECT_EQ(Scene().GetMaxAppearDisappearDurationTime(), 0);
}

TEST_F(Effects, AWandererStaysInItsBoxAndRestsWhenDisabled) {
  for (const bool spline : {false, true}) {
    auto& wanderer = Make<RandomMoveObject>([=](auto& made) {
      made._moveDistance = {100, 50};
      made._isSpline = spline;
    });
    const Rect roamed = Roaming(wanderer.GetNode(), 61);
    // The distances are full widths around home: x is 10 ± 50 and y is 20 ± 25. Clipping to that
    // box leaves the roamed box unchanged only if no frame was outside it.
    EXPECT_EQ(roamed.Intersection({{-40, -5}, {60, 45}}), roamed);
    EXPECT_GT(roamed.Width(), 50);
    wanderer.SetEnabled(false);
    // A straight move stops at once, so its box is empty. A spline runs its current curve to the
    // end within these six seconds, and the next line then expects rest from both kinds.
    EXPECT_EQ(Roaming(wanderer.GetNode(), 6).IsEmpty(), !spline) << "only a curve is finished";
    EXPECT_TRUE(Roaming(wanderer.GetNode(), 1).IsEmpty());
  }
}

TEST_F(Effects, APingPongFadeGoesInAndOutInEveryPass) {
  const auto& fade = Make<RandomAlpha>([](auto& made) {
    // The parameter of a generic lambda has a dependent type, so the member template needs the
    // keyword "template" to parse.
    made._alphaImageList = {made.GetNode().template Add<Image>()};
    made._minAniTime = made._maxAniTime = made._maxAlpha = 1;
    made._isPingpong = true;
  });
  // One pass of 1 s holds both directions: full at 0.5 s, gone at 1 s, and the same again in the
  // second pass.
  for (const float alpha : {1, 0, 1, 0}) {
    Run(0.5);
    EXPECT_NEAR(fade._alphaImageList[0]->color.a, alpha, kClose);
  }
}

TEST_F(Effects, RandomColoursScalesAndAnglesKeepChangingWithinTheirRanges) {
  const auto& colour = Make<RandomColorObject>([](auto& made) {
    made.GetNode().template Add<Image>();
    made._minColorTime = made._maxColorTime = 0.5f;
    made._minColor = {0.2f, 0, 0, 1};
    made._maxColor = {0.4f, 0, 0, 1};
  });
  const auto& scale = Make<RandomScaleObject>([](auto& made) {
    made._minScaleTime = made._maxScaleTime = 0.5f;
    made._maxScale = {2, 3, 1};
  });
  const auto& turn = Make<RandomRotate>([](auto& made) {
    made._minAniTime = made._maxAniTime = 0.5f;
    made._minRotate = {0, 0, 10};
    made._maxRotate = {0, 0, 30};
  });

  // Zero lies outside all three ranges, so the first pass also passes the check for change.
  Vec3 before(0);
  for (int pass = 0; pass < 5; ++pass) {
    // Slightly longer than the 0.5 s of a pass, so that every sample falls after a new draw.
    Run(0.6);
    const Vec3 size = scale.GetNode().transform.scale;
    const Vec3 now(colour.GetNode().Get<Image>()->color.r, size.x, turn.GetNode().transform.rotation.z);
    EXPECT_EQ(glm::clamp(now, Vec3(0.2f, 1, 10), Vec3(0.4f, 2, 30)), now);
    // With ranges of 1 to 2 and 1 to 3, a shared draw of one half gives 1.5 and 2: y has grown
    // twice as much as x. Separate draws would break this ratio.
    EXPECT_NEAR(size.y - 1, 2 * (size.x - 1), kClose) << "one draw serves every axis";
    for (const int effect : {0, 1, 2}) EXPECT_NE(now[effect], before[effect]);
    before = now;
  }
}

TEST_F(Effects, AShakeStaysInReachAndEndsAtHome) {
  auto& shake = Make<ShakeObject>([](auto& made) {
    made._shakeObjectList = {{made.GetNode(), true}};
    made._shakeDistance = 0.1f;
    made._shakeMoveTime = 1;
  });
  shake.StartShake();
  // Two seconds outlast the one second of shaking, so the next line can ask for the exact home
  // position.
  EXPECT_NEAR(Roaming(shake.GetNode(), 2).Width(), 18, 2);
  EXPECT_EQ(shake.GetNode().LocalPosition(), Vec3(10, 20, 0));
}

TEST_F(Effects, FollowersTakeTheLeadersPlaceAndAngleInTheWorld) {
  Node& leader = NewNode().AddChild();
  leader.Parent()->transform = {.position = {1, 2, 3}, .rotation = {0, 0, 90}};
  const auto& tracker = Make<ObjectPositionTracker>([&](auto& made) {
    made.target = leader;
    made.freezeY = true;
    made.offSet = {5, 0, 0};
  });
  const auto& turner = Make<ParticleFollowRotate>([&](auto& made) {
    made.GetNode().template Add<ParticleSystem>();
    made._followObject = leader;
  });
  Frames();
  // The leader sits at its parent's (1, 2, 3). The offset is added along the world's axes,
  // untouched by the 90 degree turn, giving x = 6, while the frozen y keeps the tracker's own 20.
  EXPECT_EQ(tracker.GetNode().WorldPosition(), Vec3(6, 20, 3));
  // The leader's 90 degrees come from its parent, so the world angle is what counts; the particles
  // take it in radians with the sign reversed.
  EXPECT_NEAR(turner._particleSystem->startRotation, -kPi / 2, kClose);
}

TEST_F(Effects, SkeletonsPlayOnTrackZeroAndCanBePutInStep) {
  using namespace SkeletalAnimUtility;
  const auto data = std::make_shared<SkeletonData>(
      SkeletonData::Parse(R"({"bones": {}, "animations": {"open": {"length": 2}}})"));
  auto* graphic = &NewNode().Add<SkeletonGraphic>(data);
  SetTimeScale(graphic, 0.5f);
  // A length of 2 played at half speed lasts 4 seconds.
  EXPECT_EQ(GetAnimationTime(graphic, "open"), 4);
  EXPECT_EQ(GetAnimationTime(graphic, "shut"), 0);

  for (const bool blend : {true, false}) {
    SetAnimation(graphic, 2, "open", true, blend, 0.2f);
    // The 0.2 s mix is used only with blending on; otherwise the change is immediate. Both entries
    // are found on track 0.
    EXPECT_EQ(graphic->State()->Current(0)->mixDuration, blend ? 0.2f : 0);
  }
  Run(1);
  AnimationSync(graphic);
  EXPECT_EQ(graphic->State()->Current(0)->trackTime, Time().Now());

  // Neither a null graphic nor one without skeleton data may crash the helpers. The cast gives
  // both elements of the list one type, without which it could not be deduced.
  for (SkeletonGraphic* lacking :
       {static_cast<SkeletonGraphic*>(nullptr), &NewNode().Add<SkeletonGraphic>()}) {
    SetAnimation(lacking, 0, "open", true);
    AnimationSync(lacking);
    EXPECT_EQ(GetAnimationTime(lacking, "open"), 0);
  }
}

}  // namespace
}  // namespace Melvo
