#include <array>
#include <memory>

#include "bench.h"
#include "data/tables/csv_data_manager.h"
#include "drive/touch_player.h"
#include "engine/graphics/scene_drawing.h"
#include "support/play_stage.h"
#include "taking_turns.h"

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

constexpr int kFramesATurn = 600;

// What a turn of frames cost.
struct Turn {
  std::array<double, kFramesATurn> frames;
  std::size_t allocations = 0;
  std::size_t drawCalls = 0;
};

// Chords and holds at 300 BPM, with an event after every eighty notes, played on and on.
class Field {
 public:
  explicit Field(int notes) {
    constexpr std::string_view kTenNotes = "1+32+41+3-2+41+3";
    constexpr int kWarmUpFrames = 6000;
    MusicInfoCSVData& song = CSVDataManager::Instance().MUSICINFO[kSong - 1];
    song.BpmStep = {300};
    song.AddBpm = 0;
    std::string rows;
    for (int i = 0; i < notes / 10; ++i) rows.append(i % 8 == 7 ? "|" : "").append(kTenNotes);
    rig_.stage.InstallChart(kSong, testing_support::DrawnChart(rows));
    rig_.Load(kSong);
    // Above this tempo every step would add one.
    rig_.stage.mode->_gameModeSettings->InflectStepBpm = 1000;
    rig_.stage.Start();
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  Turn Play() {
    Turn turn;
    const std::size_t allocationsBefore = bench::AllocationCount();
    for (double& time : turn.frames) time = Frame();
    turn.allocations = bench::AllocationCount() - allocationsBefore;
    turn.drawCalls = drawCalls_;
    if (rig_.stage.mode->MusicState() != BGMState::State_Play) throw std::runtime_error("the run has failed");
    return turn;
  }

 private:
  // The mixer has a thread of its own in the game, so it runs outside the frame that is timed.
  double Frame() {
    rig_.host.AdvanceClock(rig_.host.frameTime);
    return bench::Milliseconds([&] {
      player_.Step();
      rig_.runtime.Frame();
      drawCalls_ = std::max(drawCalls_, BuildDrawList(720, 1280).Batches().size());
    });
  }

  PlayRig rig_;
  drive::TouchPlayer player_{rig_.host};
  std::size_t drawCalls_ = 0;
};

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

// A chart of 200 notes and one of 100,000, by turns.
void MeasurePlay() {
  const auto [small, huge] = bench::TakeTurns<Turn>(20, [](int side) {
    auto field = std::make_shared<Field>(side == 0 ? 200 : 100'000);
    return [field] { return field->Play(); };
  });
  std::vector<double> frames;
  std::vector<double> ratios;
  std::size_t allocations = 0, drawCalls = 0;
  // The quick frames are compared: they show the work that every frame does, whatever else the machine is at.
  const auto quick = [](const Turn& turn) {
    return bench::Percentile({turn.frames.begin(), turn.frames.end()}, 10);
  };
  for (std::size_t i = 0; i < small.size(); ++i) {
    frames.insert(frames.end(), small[i].frames.begin(), small[i].frames.end());
    ratios.push_back(quick(huge[i]) / quick(small[i]));
    allocations += small[i].allocations + huge[i].allocations;
    drawCalls = std::max(drawCalls, small[i].drawCalls);
  }
  bench::Report("play.frame_p99", bench::Percentile(frames, 99), "ms", 0.5);
  bench::Report("play.huge_chart_frame", bench::Median(ratios), "times", 1.2);
  bench::Report("play.allocations", allocations, "calls", 0);
  bench::Report("play.draw_calls", drawCalls, "calls", 20);
  bench::Report("play.song_load", SlowestSongLoad(), "ms", 400);
}

const bench::Benchmark kPlay("play",
                             {"play.frame_p99", "play.huge_chart_frame", "play.allocations",
                              "play.draw_calls", "play.song_load"},
                             MeasurePlay);

}  // namespace
}  // namespace Melvo
