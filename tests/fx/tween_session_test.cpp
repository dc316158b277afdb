/*
 * Plays tween sessions in simulated time and compares a node's position, scale, angle or colour
 * with the point its path should have reached. The fixture supplies a node with a session and
 * counts how often that session reports its end. Steps added to the session run together unless
 * the play type makes them a sequence. Steps that leave out a start or a blend time use the
 * defaults, and some expected numbers depend on those.
 */
#include "fx/tween_session.h"

#include "engine/graphics/sprite_renderer.h"
#include "fx/base_tween.h"
#include "fx/tween_session_action.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

constexpr float kClose = 1e-3f;

class TweenSessionTest : public testing_support::EngineTest {
 protected:
  TweenSessionTest() {
    session.OnFinished.Add([this] { ++finishes; });
  }

  TweenerSession& SlideX(float to, float duration) {
    // No blend time, so that the position follows the plain path from the first frame.
    return session.AddSession(
        {.type = TweenType::LocalMoveX, .to = Vec3(to), .duration = duration, .blendTime = 0});
  }
  float X() const { return node.LocalPosition().x; }

  // Declared before the session because members are initialised in this order and the session is
  // added to this node.
  Node& node = NewNode();
  TweenSession& session = node.Add<TweenSession>();
  int finishes = 0;
};

TEST_F(TweenSessionTest, EverythingFinishesOnceAfterItsLastStepInEveryPlay) {
  // The longest step is neither first nor last, so an end tied to the order of the steps would
  // show at 0.2 s or 0.5 s instead of 1 s.
  for (const float duration : {0.2f, 1.f, 0.5f}) SlideX(10, duration);
  for (int play = 1; play <= 2; ++play) {
    session.Play();
    Run(0.9);
    EXPECT_EQ(finishes, play - 1);
    Run(0.2);
    EXPECT_EQ(finishes, play);
  }
}

TEST_F(TweenSessionTest, AReversedSequenceStartsWithTheLastStep) {
  session.playType = TweenSession::PlayType::Continue;
  SlideX(10, 1).enableStart = true;
  SlideX(100, 1);
  session.PlayReverse();
  Run(0.25);
  // The last step runs first and backwards: 100 * (1 - 0.25) = 75. A second later the first step
  // is at the same point of its way, 10 * 0.75 = 7.5.
  EXPECT_NEAR(X(), 75, kClose);
  Run(1);
  EXPECT_NEAR(X(), 7.5, kClose);
  Run(1);
  EXPECT_FALSE(node.IsActiveSelf()) << "reversed, enableStart hides at the end";
}

TEST_F(TweenSessionTest, EachTargetHasItsOwnDelayAndOutlivesTheStep) {
  Node& late = NewNode();
  Node& early = NewNode();
  auto& step = session.AddSession({.name = "grow",
                                   .targets = {late, early},
                                   .type = TweenType::ScaleY,
                                   .from = Vec3(1),
                                   .to = Vec3(2),
                                   .isMultiDelay = true,
                                   .delay = 0.1f,
                                   .delays = {0.4f, 0},
                                   .duration = 1});
  // The longest delay of a target plus the duration, 0.4 + 1. The common delay of 0.1 is not added
  // when targets have their own.
  EXPECT_FLOAT_EQ(step.TotalDuration(), 1.4f);
  Bind(session, "Play", "grow").Invoke();
  Run(1.2);
  // The early target started at 0 and is done. The late one started at 0.4 and has had 0.8 s of
  // its second, so it stands at 1.8, although the step no longer counts as playing.
  EXPECT_EQ(early.transform.scale.y, 2);
  EXPECT_NEAR(late.transform.scale.y, 1.8, kClose);
  EXPECT_FALSE(step.isPlaying());
  // The late target's tween must go on without the session that started it.
  node.DestroyNow();
  Run(1);
  EXPECT_EQ(late.transform.scale.y, 2);
}

TEST_F(TweenSessionTest, ABlendGlidesIntoThePathAndOneAxisKeepsTurning) {
  node.SetWorldPosition({100, 0, 0});
  session.AddSession({.type = TweenType::Move, .to = {10, 0, 0}, .duration = 1});
  session.AddSession({.type = TweenType::RotateZ, .from = Vec3(2), .to = Vec3(2), .duration = 1});
  session.Play();
  Run(0.05);
  // Halfway through the blend the place is the mean of the old position and the path: (100 + 0.5)
  // / 2 = 50.25. Once the blend is over the path alone counts, so 5 at half time.
  EXPECT_NEAR(X(), 50.25, 0.01);
  Run(0.45);
  EXPECT_NEAR(X(), 5, kClose);
  Run(1);
  // Equal ends mean a steady turn: 2 degrees a frame over the 60 frames of the step's one second.
  EXPECT_EQ(node.transform.rotation.z, 120);
}

TEST_F(TweenSessionTest, AToggleFlipsAtEveryPass) {
  const auto& renderer = node.Add<SpriteRenderer>();
  session.AddSession({.type = TweenType::ToggleRenderer, .duration = 1, .loopType = TweenLoopType::Clamp});
  session.Play();
  for (const bool enabled : {false, true, false}) {
    Run(1);
    EXPECT_EQ(renderer.IsEnabled(), enabled);
  }
}

TEST_F(TweenSessionTest, ASingleStepTakesItsFromStateOnCreation) {
  Node& made = node.AddChild("Fading", [](Node& root) {
    root.Add<SpriteRenderer>().color.a = 0.3f;
    auto& fade = root.Add<TweenAlpha>();
    fade.autoPlay = false;
    fade.session.fromOnCreate = true;
  });
  const Color& color = made.Get<SpriteRenderer>()->color;
  Run(1);
  // Creation replaced the colour's own 0.3 by the step's start, and without autoplay nothing has
  // moved it since.
  EXPECT_EQ(color.a, 1);
  made.Get<TweenAlpha>()->Play();
  made.Get<TweenAlpha>()->session.SetAlphaScale(0.5f);
  Run(0.25);
  // The scale multiplies the fade's value: 0.5 at this moment, times 0.5.
  EXPECT_NEAR(color.a, 0.25, kClose);
}

TEST_F(TweenSessionTest, AnActionCompletesHalfwayThroughItsLongestStep) {
  SlideX(10, 1).Init(node);
  auto& action = node.Add<TweenSessionAction>();
  action.delay = 0.2f;
  // The session has a single step, so no step has this index, yet that one step is expected to
  // play, from 10 back to 0.
  action.tweens = {{.index = 7, .reverse = true}};
  std::vector<float> places;
  action.complete.Add([&] { places.push_back(X()); });
  action.Play();
  Run(2);
  // Exactly one completion, near the middle of the way. A frame moves x by 10 / 60, about 0.17,
  // which the tolerance covers.
  EXPECT_THAT(places, testing::ElementsAre(testing::FloatNear(5, 0.2)));
  EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace Melvo
