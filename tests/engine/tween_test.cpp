/*
 * Starts tweens on values, nodes and UI components, moves time on with Run and checks the values
 * reached, the callbacks made and how tweens end. The fixture's Count() makes the usual tween,
 * from 0 to 10 on node, which writes to value and counts its completions. Other tests cover the
 * easing functions alone, handles that outlived their tween, and owners destroyed in the middle of
 * an update.
 */
#include "engine/tween/tween.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public testing_support::EngineTest {
 protected:
  Tween Count(float seconds) {
    return tween::Value(node, 0, 10, seconds).OnUpdate([this](float v) { value = v; }).OnComplete([this] {
      ++completions;
    });
  }

  Node& node = NewNode();
  // Lies outside the range of Count(), so a value still at -1 means that no update has happened.
  float value = -1;
  int completions = 0;
};

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
  for (int number = 0; number <= static_cast<int>(EaseType::animationCurve); ++number) {
    const auto type = static_cast<EaseType>(number);
    // These two swing out and come back, so they end at 0 where the others end at 1.
    const bool returns = type == EaseType::easeShake || type == EaseType::punch;
    EXPECT_NEAR(Ease(type, 0), 0, 1e-6) << number;
    EXPECT_NEAR(Ease(type, 1), returns ? 0 : 1, 1e-6) << number;
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Ease(type, i / 1000.f), Ease(type, (i + 1) / 1000.f), 0.05) << number;
  }
}

TEST(Easing, MatchesTheUsualEquations) {
  EXPECT_NEAR(Ease(EaseType::easeOutQuad, 0.25f), 0.4375, kClose);
  EXPECT_NEAR(Ease(EaseType::easeInOutCubic, 0.25f), 0.0625, kClose);
  // Back and elastic curves overshoot, so values above 1 are right before the end.
  EXPECT_NEAR(Ease(EaseType::easeOutBack, 0.5f), 1.0877, kClose);
  EXPECT_NEAR(Ease(EaseType::easeOutBounce, 0.5f), 0.7656, kClose);
  EXPECT_NEAR(Ease(EaseType::easeOutElastic, 0.15f), 1.3536, kClose);
}

TEST_F(TweenTest, WaitsForItsDelayThenRunsAndCompletesOnce) {
  int starts = 0;
  const Tween count = Count(1).Delay(0.5f).OnStart([&] { ++starts; });
  Run(0.4);
  EXPECT_EQ(value, -1);
  // At 1 second, 0.5 have gone into the delay and 0.5 into the tween, which gives 5. The paused
  // second does not count, so another 0.5 completes it.
  Run(0.6);
  EXPECT_NEAR(value, 5, kClose);
  count.Pause();
  Run(1);
  count.Resume();
  EXPECT_EQ(completions, 0);
  Run(0.5);
  EXPECT_EQ(value, 10);
  Run(1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tween::RunningCount(), 0);
}

TEST_F(TweenTest, LoopsCountTheirPasses) {
  Count(0.5f).PingPong(2).CompleteEveryPass();
  // The first pass takes 0.5 seconds and the way back has used 0.1, so the value has dropped from
  // 10 to 8. Two there-and-back rounds make the four completions.
  Run(0.6);
  EXPECT_NEAR(value, 8, kClose);
  Run(5);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(std::exchange(completions, 0), 4);

  const Tween endless = Count(0.33f).Clamp(0);
  Run(10);
  // Ten seconds hold 30 passes, or 9.9 seconds, and 0.1 of the next. A pass is 19.8 frames long,
  // so starting each one on a whole frame would add up to a visible error.
  EXPECT_NEAR(value, 10 * 0.1f / 0.33f, 0.01) << "it must not drift";
  EXPECT_TRUE(endless.IsRunning());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnlyRealTimeMovesWhileTheGameIsPaused) {
  Time().scale = 0;
  Count(1);
  tween::Scale(node, Vec3(3), 1).RealTime();
  Run(0.5);
  EXPECT_EQ(value, -1);
  EXPECT_NEAR(node.transform.scale.y, 2, kClose);
}

TEST_F(TweenTest, EachKindChangesItsOwnProperty) {
  node.transform.scale = Vec3(2);
  Node& child = node.AddChild();
  child.transform.rotation.z = 30;
  auto& image = child.Add<Image>();
  auto& group = child.Add<CanvasGroup>();
  const std::vector frames{std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                           std::make_shared<Sprite>()};
  // The parent's scale of 2 turns 40 in world space into 20 locally, so halfway is 10. The tween
  // along Y works in local space and goes from 20 to 40, so it is at 30.
  tween::Move(child, Axis::X, 40, 1);
  tween::MoveLocal(child, Axis::Y, 40, 1).From(20.f);
  tween::RotateAround(child, Axis::Z, -360, 1);
  // Tint must leave alpha alone, because the next tween drives it on the same image: from 0.5 to
  // 0, so 0.25 halfway.
  tween::Tint(child, kBlack, 1);
  tween::Alpha(child, 0, 1).From(0.5f);
  tween::GroupAlpha(child, 0, 1);
  tween::Frames(image, frames, 1);
  Run(0.5);
  EXPECT_NEAR(child.LocalPosition().x, 10, kClose);
  EXPECT_NEAR(child.LocalPosition().y, 30, kClose);
  EXPECT_NEAR(child.transform.rotation.z, -150, kClose);
  EXPECT_NEAR(image.color.g, 0.5, kClose);
  EXPECT_NEAR(image.color.a, 0.25, kClose);
  EXPECT_NEAR(group.alpha, 0.5, kClose);
  EXPECT_EQ(image.sprite, frames[1]);
  Run(1);
  EXPECT_EQ(image.sprite, frames[2]);
}

TEST_F(TweenTest, TheAddedCurveComesBeforeAHookThatMayRemoveItself) {
  const Tween count = Count(1).AddCurve(Curve::Linear({{0, 0}, {1, 100}}));
  // The hook drops itself while it runs and reads factor afterwards, so its captures must live
  // until the call returns.
  count.ReplaceFloat([count, factor = std::make_shared<float>(-1)](float v) {
    if (v > 50) count.ReplaceFloat(nullptr);
    return v * *factor;
  });
  tween::MoveLocal(node, {10, 10, 10}, 1).ReplaceVec2([](Vec2 v) { return v * 2.f; });
  Run(0.25);
  // The tween's 2.5 plus the curve's 25 is 27.5, which the hook then negates. By 0.75 seconds the
  // hook has removed itself, and 7.5 + 75 arrives unchanged.
  EXPECT_NEAR(value, -27.5, kClose);
  EXPECT_NEAR(node.LocalPosition().x, 5, kClose);
  // The Vec2 hook doubles x from 2.5 to 5 but has no say over z.
  EXPECT_NEAR(node.LocalPosition().z, 2.5, kClose);
  Run(0.5);
  EXPECT_NEAR(value, 82.5, kClose);
}

TEST_F(TweenTest, AnOldHandleNeverTouchesTheTweenThatReusesItsStorage) {
  Tween old = Count(1).ReplaceFloat([](float) { return 99.f; }).SetHint(node);
  Tween copy = old;
  old.Clear(true);
  EXPECT_EQ(completions, 1);
  Frames();
  const Tween fresh = Count(1);
  copy.Pause().Clear(true);
  // The reused storage must not pass on the old tween's hook, which would give 99, or its hint,
  // and the calls through copy must not stop the new tween.
  Run(0.5);
  EXPECT_NEAR(value, 5, kClose);
  EXPECT_EQ(fresh.Hint().Get(), nullptr);
  Restart();
  EXPECT_FALSE(fresh.IsRunning());
}

TEST_F(TweenTest, DiesWithItsOwnerEvenFromInsideItsOwnUpdate) {
  Node& other = NewNode();
  tween::DelayedCall(other.Add<Component>(), 0.1f, [this] { ++completions; });
  tween::CancelAll(other);
  // With a duration of 0 this tween would complete in the same update that destroys its node, yet
  // its OnComplete must not run.
  Count(0).OnUpdate([this](float) { node.DestroyNow(); });
  tween::Scale(node, Vec3(2), 1);
  Run(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tween::RunningCount(), 0);
}

TEST_F(TweenTest, AnExceptionEndsOnlyTheTweenThatThrew) {
  Count(1).OnUpdate([](float) { throw std::runtime_error("broken"); });
  std::array<int, 64> tooBigToKeepInPlace{1};
  // The captured array is 256 bytes on most platforms, and its first element is 1. A result of 1
  // also shows that this callback replaces the one from Count(), as both together would give 2.
  Count(1).OnComplete([this, tooBigToKeepInPlace] { completions += tooBigToKeepInPlace[0]; });
  Run(1);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
