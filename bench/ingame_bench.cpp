#include "bench.h"
#include "boot/game.h"
#include "drive/driver.h"
#include "drive/touch_player.h"
#include "engine/graphics/scene_drawing.h"
#include "play/run/zirize_game_mode.h"
#include "screens/common/start_song.h"
#include "screens/ingame/ingame_scene.h"

// The whole in-game scene, with its theme and head-up display, played with real touches.
namespace Melvo {
namespace {

constexpr int kSongWithHoldsAndChords = 13;
// The first passes bring each announcement once, and with it the glyphs and pictures that it needs.
constexpr int kWarmUpPasses = 3;
constexpr int kFrames = 3000;

void PlayTheScene() {
  engine::HeadlessHost host;
  Game game(host, {.dataDir = bench::ScratchFolder()});
  drive::Driver driver(host);
  driver.UntilScene("Lobby");
  driver.Wait(1);
  EnterSong(kSongWithHoldsAndChords);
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

const bench::Benchmark kIngame("ingame", PlayTheScene);

}  // namespace
}  // namespace Melvo
