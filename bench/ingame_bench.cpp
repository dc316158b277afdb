#include "bench.h"
#include "drive/touch_player.h"
#include "engine/graphics/scene_drawing.h"
#include "play/run/zirize_game_mode.h"
#include "screens/ingame/ingame_scene.h"
#include "song_stage.h"

// The whole in-game scene, with its theme and head-up display, played with real touches.
namespace Melvo {
namespace {

constexpr int kSongWithHoldsAndChords = 13;
// The first passes bring each announcement once, and with it the glyphs and pictures that it needs.
constexpr int kWarmUpPasses = 3;
constexpr int kFrames = 3000;

void PlayTheScene() {
  bench::SongStage stage(kSongWithHoldsAndChords);
  auto& [host, game, driver] = stage;
  driver.Press("IngameMusicInfo.OnClickClearModeStart");
  const auto& mode = *SceneCtr().GetScene<IngameScene>()->_gameMode;

  drive::TouchPlayer player(host);
  std::size_t drawCalls = 0;
  const auto frame = [&] {
    host.AdvanceClock(host.frameTime);
    const double milliseconds = bench::Milliseconds([&] {
      player.Step();
      Runtime::Current().Frame();
      drawCalls = std::max(drawCalls, BuildDrawList(720, 1280).Batches().size());
    });
    if (mode.EndType() != decltype(mode.EndType())::None) throw std::runtime_error("the run has failed");
    return milliseconds;
  };
  while (mode.NoteLoopCount() < kWarmUpPasses) frame();

  std::vector<double> frames(kFrames);
  const std::size_t allocationsBefore = bench::AllocationCount();
  std::ranges::generate(frames, frame);
  const std::size_t allocations = bench::AllocationCount() - allocationsBefore;
  bench::Report("ingame.frame_p99", bench::Percentile(frames, 99), "ms", std::nullopt);
  bench::Report("ingame.allocations", allocations, "calls", 0);
  bench::Report("ingame.draw_calls", drawCalls, "calls", std::nullopt);
}

// Every frame of a run in a scene that has just been loaded, from the end of the ready count to the miss that
// ends the run: the first announcements, bonus time and the phase change included.
void PlayAWholeRun() {
  constexpr int kPasses = 2;
  bench::SongStage stage(kSongWithHoldsAndChords);
  auto& [host, game, driver] = stage;
  driver.Press("IngameMusicInfo.OnClickClearModeStart");
  const auto& mode = *SceneCtr().GetScene<IngameScene>()->_gameMode;
  driver.Until([&] { return mode.MusicState() == BGMState::State_Play; });

  drive::TouchPlayer player(host);
  double worst = 0;
  for (const double end = host.SteadyTime() + 600; mode.EndType() == decltype(mode.EndType())::None;) {
    if (host.SteadyTime() > end) throw std::runtime_error("the run did not end");
    const bool playing = mode.NoteLoopCount() < kPasses;
    if (!playing) player.LiftFingers();
    host.AdvanceClock(host.frameTime);
    worst = std::max(worst, bench::Milliseconds([&] {
                       if (playing) player.Step();
                       Runtime::Current().Frame();
                       BuildDrawList(720, 1280);
                     }));
  }
  bench::Report("ingame.worst_frame_of_a_run", worst, "ms", 8);
}

const bench::Benchmark kIngame("ingame", {"ingame.frame_p99", "ingame.allocations", "ingame.draw_calls"},
                               PlayTheScene);
const bench::Benchmark kIngameRun("ingame.run", {"ingame.worst_frame_of_a_run"}, PlayAWholeRun);

}  // namespace
}  // namespace Melvo
