#include "bench.h"
#include "data/tables/csv_data_manager.h"
#include "drive/touch_player.h"
#include "engine/graphics/scene_drawing.h"
#include "support/play_stage.h"

// The field by itself, played with real touches.
namespace Melvo {
namespace {

constexpr int kSong = 2;

struct PlayRig : bench::Rig {
  void Load(int song) {
    stage.Load(song);
    while (!stage.loaded) host.RunFrames();
    if (!*stage.loaded) throw std::runtime_error("the song did not load");
  }

  testing_support::PlayStage stage;
};

struct PlayCost {
  std::vector<double> frames;
  std::size_t allocations = 0;
  std::size_t drawCalls = 0;
};

// Chords and holds at 300 BPM, with an event after every eighty notes.
PlayCost PlayAt300Bpm(int notes) {
  constexpr std::string_view kTenNotes = "1+32+41+3-2+41+3";
  constexpr int kWarmUpFrames = 6000, kFrames = 12'000;
  PlayRig rig;
  MusicInfoCSVData& song = CSVDataManager::Instance().MUSICINFO[kSong - 1];
  song.BpmStep = {300};
  song.AddBpm = 0;
  std::string rows;
  for (int i = 0; i < notes / 10; ++i) rows.append(i % 8 == 7 ? "|" : "").append(kTenNotes);
  rig.stage.InstallChart(kSong, testing_support::DrawnChart(rows));
  rig.Load(kSong);
  // Above this tempo every step would add one.
  rig.stage.mode->_gameModeSettings->InflectStepBpm = 1000;
  rig.stage.Start();

  drive::TouchPlayer player(rig.host);
  PlayCost cost;
  // The mixer has a thread of its own in the game, so it runs outside the frame that is timed.
  const auto frame = [&] {
    rig.host.AdvanceClock(rig.host.frameTime);
    return bench::Milliseconds([&] {
      player.Step();
      rig.runtime.Frame();
      cost.drawCalls = std::max(cost.drawCalls, BuildDrawList(720, 1280).Batches().size());
    });
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  cost.frames.resize(kFrames);
  const std::size_t allocationsBefore = bench::AllocationCount();
  std::ranges::generate(cost.frames, frame);
  cost.allocations = bench::AllocationCount() - allocationsBefore;
  if (rig.stage.mode->MusicState() != BGMState::State_Play) throw std::runtime_error("the run has failed");
  return cost;
}

double SlowestSongLoad() {
  double slowest = 0;
  for (std::size_t song = 1, count = 1; song <= count; ++song) {
    // Anew for each, so that nothing is at hand from the song before.
    PlayRig rig;
    count = CSVDataManager::Instance().MUSICINFO.size();
    slowest = std::max(slowest, bench::Milliseconds([&] { rig.Load(static_cast<int>(song)); }));
  }
  return slowest;
}

const bench::Benchmark kPlay(
    "play",
    {"play.frame_p99", "play.huge_chart_frame", "play.allocations", "play.draw_calls", "play.song_load"}, [] {
      const PlayCost small = PlayAt300Bpm(200);
      const PlayCost huge = PlayAt300Bpm(100'000);
      bench::Report("play.frame_p99", bench::Percentile(small.frames, 99), "ms", 0.5);
      // The quick frames are compared: they show the work that every frame does, whatever else the machine is
      // at.
      const auto quick = [](const PlayCost& cost) { return bench::Percentile(cost.frames, 10); };
      bench::Report("play.huge_chart_frame", quick(huge) / quick(small), "times", 1.2);
      bench::Report("play.allocations", small.allocations + huge.allocations, "calls", 0);
      bench::Report("play.draw_calls", small.drawCalls, "calls", 20);
      bench::Report("play.song_load", SlowestSongLoad(), "ms", 400);
    });

}  // namespace
}  // namespace Melvo
