/*
 * Times a frame with a thousand tweens running, alone and then with a thousand tasks beside them,
 * and counts allocations for those tweens and for a playing skeleton. The tween figures build on
 * one scene in order: an empty frame first, then the tweens, then the tasks on top. Allocations
 * are the growth of a running count, read after the same work has already run for a while.
 */
#include "bench.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

constexpr int kCount = 1000;
constexpr int kFrames = 600;

Task Tick(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

// Half are of a property and half of a value, and each is replaced by a new one when it ends.
void KeepMoving(Node& node, int number) {
  // From 0.5 s for number 0 to 1.499 s for number 999, so that the ends do not all fall on one
  // frame.
  const float seconds = 0.5f + number * 0.001f;
  const Tween next = number % 2 ? tween::Scale(node, Vec3(2), seconds).From(Vec3(1))
                                : tween::Value(node, 0, 90, seconds).OnUpdate([&node](float angle) {
                                    node.transform.rotation.z = angle;
                                  });
  // The successor keeps the number, and with it the kind and length.
  next.Ease(EaseType::easeOutQuad).OnComplete([&node, number] { KeepMoving(node, number); });
}

const bench::Benchmark kTweens(
    "tweens", {"tweens.step_1000", "tweens.step_1000_with_1000_tasks", "tweens.allocations"}, [] {
      bench::Rig rig;
      Node& root = Scenes().ActiveRoot().AddChild();
      const auto frame = [&] { rig.host.RunFrames(1); };
      const double idle = bench::Median(bench::Sample(kFrames, frame));

      for (int number = 0; number < kCount; ++number) KeepMoving(root.AddChild(), number);
      bench::Report("tweens.step_1000", bench::Median(bench::Sample(kFrames, frame)) - idle, "ms", 0.1);

      int steps = 0;
      Component& host = root.Add<Component>();
      for (int number = 0; number < kCount; ++number) host.StartTask(Tick(&steps));
      // The tweens still run, so this figure holds their cost and the tasks' together.
      bench::Report("tweens.step_1000_with_1000_tasks", bench::Median(bench::Sample(kFrames, frame)) - idle,
                    "ms", 0.1);

      const std::size_t before = bench::AllocationCount();
      rig.host.RunFrames(kFrames);
      bench::Report("tweens.allocations", bench::AllocationCount() - before, "calls", 0);
    });

const bench::Benchmark kSkeletons("skeletons", {"skeletons.allocations"}, [] {
  bench::Rig rig;
  const auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(R"({
    "bones": {"a": {"sprite": "s"}, "b": {"parent": "a", "sprite": "s"}},
    "animations": {"intro": {"a,b.scale+0.1": "0: 0, 0.1: 1"}, "idle": {"a.rotate": "0: 0, 1: 360"}}})"));
  data->sprites[0] = std::make_shared<Sprite>();
  auto& graphic = Scenes().ActiveRoot().AddChild().Add<SkeletonGraphic>(data);
  Mesh mesh;
  const auto play = [&] {
    graphic.State()->SetAnimation(0, "intro", false);
    // Queued behind the 0.1 s intro, so each play also covers the blend between the two.
    graphic.State()->AddAnimation(0, "idle", true, 0)->mixDuration = 0.2f;
    for (int frame = 0; frame < kFrames; ++frame) {
      rig.host.RunFrames(1);
      mesh.Clear();
      graphic.BuildMesh(mesh, {});
    }
  };
  // Uncounted: what is allocated once and kept, such as the mesh's room, is paid for here.
  play();
  const std::size_t before = bench::AllocationCount();
  play();
  bench::Report("skeletons.allocations", bench::AllocationCount() - before, "calls", 0);
});

}  // namespace
