/*
 * Runs coroutine tasks on the engine's frames and checks when their waits end, where results and
 * exceptions go, and what stopping them does; two further tests cover the clock and the curves. A
 * task starts on a component from NewHost(), runs at once up to its first wait, and goes on as Run
 * or Frames moves the engine forward.
 */
#include "engine/core/scheduler.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TaskTest : public testing_support::EngineTest {
 protected:
  Component& NewHost() { return NewNode().Add<Component>(); }
};

// Both parameters are taken by value, since a coroutine keeps them in its own frame; references to
// the caller's temporaries would dangle after the first wait. What a lambda captures by reference
// still has to outlive the task.
Task RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

// Never returns, so it has to be stopped from outside or by eachStep. The step is counted first,
// because eachStep may end this very task.
Task Count(int* steps, std::function<void()> eachStep) {
  for (;;) {
    co_await NextFrame();
    ++*steps;
    eachStep();
  }
}

Task Await(Task inner) { co_await inner; }

TaskOf<int> Halve(int value) {
  co_await NextFrame();
  if (value % 2) throw std::runtime_error("odd");
  co_return value / 2;
}

Task HalveWhilePossible(int value, std::vector<int>* seen) {
  for (;;) {
    seen->push_back(value);
    TaskOf<int> half = Halve(value);
    value = co_await half;
  }
}

TEST_F(TaskTest, EachWaitEndsInItsFrame) {
  // Half a second is 30 frames, and 60 at half speed. RealSeconds and NextFrame ignore a scale of
  // 0, and even Seconds(0) waits for one frame.
  const struct {
    Wait wait;
    float scale;
    int frames;
  } cases[] = {{NextFrame(), 0, 1},    {Seconds(0), 1, 1},        {EndOfFrame(), 1, 1},
               {Seconds(0.5f), 1, 30}, {Seconds(0.5f), 0.5f, 60}, {RealSeconds(0.5f), 0, 30},
               {FixedStep(), 1, 2}};
  for (const auto& [wait, scale, frames] : cases) {
    Restart();
    Time().scale = scale;
    std::int64_t ended = 0;
    NewHost().StartTask(RunAfter(wait, [&] { ended = Time().FrameCount(); }));
    Run(2);
    EXPECT_EQ(ended, frames) << static_cast<int>(wait.kind);
  }
}

TEST_F(TaskTest, AResultOrAnExceptionReachesTheAwaitingTaskAndNoOther) {
  std::vector<int> seen;
  int steps = 0;
  const TaskHandle halving = NewHost().StartTask(HalveWhilePossible(12, &seen));
  NewHost().StartTask(Count(&steps, [] {}));
  EXPECT_THAT(seen, ElementsAre(12));
  Frames(10);
  // Halving 3 throws, which ends the awaiting loop before it can record a fourth value.
  EXPECT_THAT(seen, ElementsAre(12, 6, 3));
  EXPECT_THAT(TakeExceptions(), ElementsAre("odd"));
  EXPECT_FALSE(halving.IsRunning());
  EXPECT_EQ(steps, 10);
}

TEST_F(TaskTest, ATaskMayEndItselfOrItsParentFromInside) {
  Component* owner = nullptr;
  TaskHandle handle;
  // The lambdas capture handle and owner by reference, so each acts on the task of its own round.
  // Count waits a frame before it calls them, by which time handle is assigned.
  const std::function<void()> ways[] = {
      [&] { handle.Stop(); },
      [&] { owner->StopTasks(); },
      [&] { owner->GetNode().SetActive(false); },
      [&] { owner->GetNode().DestroyNow(); },
      [&] { owner->DestroyNow(); },
  };
  for (const auto& end : ways) {
    int steps = 0;
    owner = &NewHost();
    handle = owner->StartTask(Await(Count(&steps, end)));
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(runtime->Tasks().Count(), 0u);
  }
}

TEST_F(TaskTest, AStaleHandleStopsNothing) {
  const TaskHandle old = NewHost().StartTask(RunAfter(NextFrame(), [] {}));
  // After a restart the new task may get the same place as the old one, and the old handle must
  // not stop it.
  Restart();
  const TaskHandle fresh = NewHost().StartTask(RunAfter(NextFrame(), [] {}));
  old.Stop();
  EXPECT_TRUE(fresh.IsRunning());
}

TEST(ClockTest, AStallIsClampedAndSmoothTimeDoesNotDrift) {
  Clock clock;
  clock.BeginFrame(3);
  EXPECT_FLOAT_EQ(clock.Delta(), Clock::kMaxFrameTime);

  RandomGenerator random(7);
  double smoothSum = clock.SmoothDelta();
  for (int i = 0; i < 100'000; ++i) {
    clock.BeginFrame(random.Range(0.005f, 0.03f));
    smoothSum += clock.SmoothDelta();
  }
  // Over 100,000 uneven frames the two sums may differ by no more than one of the longest frames.
  EXPECT_NEAR(smoothSum, clock.Now(), 0.03);
}

TEST(CurveTest, CurvesAndGradientsInterpolateAndWrap) {
  Curve curve = Curve::Linear({{0, 0}, {1, 4}, {2, 2}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 2);
  curve.wrap = Curve::Wrap::Loop;
  // Looping takes 2.25 back to 0.25, which gives 1. PingPong mirrors 2.5 to 1.5, halfway from 4 to
  // 2, which gives 3.
  EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 1);
  curve.wrap = Curve::Wrap::PingPong;
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 3);

  // Colour and alpha have keys of their own: at 0.25 the colour is halfway to white, the alpha
  // only a quarter of the way.
  const Gradient gradient{{{kBlack, 0}, {kWhite, 0.5f}}, {{0, 0}, {1, 1}}};
  EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

}  // namespace
}  // namespace engine
