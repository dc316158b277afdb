#include <array>
#include <memory>
#include <numeric>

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

double Mean(const Turn& turn) {
  return std::accumulate(turn.frames.begin(), turn.frames.end(), 0.0) /
         static_cast<double>(turn.frames.size());
}

// The quick frames show the work that every frame does, whatever else the machine is at.
double Quick(const Turn& turn) { return bench::Percentile({turn.frames.begin(), turn.frames.end()}, 10); }

// The median, over the turns, of the huge chart's figure over the small one's.
double MedianRatio(const std::vector<Turn>& small, const std::vector<Turn>& huge,
                   double (*figure)(const Turn&)) {
  std::array<std::vector<double>, 2> sides;
  std::ranges::transform(small, std::back_inserter(sides[0]), figure);
  std::ranges::transform(huge, std::back_inserter(sides[1]), figure);
  return bench::MedianRatio(sides);
}

// The 99th percentile of all frames of those turns.
double FrameP99(const std::vector<Turn>& turns) {
  std::vector<double> frames;
  for (const Turn& turn : turns) frames.insert(frames.end(), turn.frames.begin(), turn.frames.end());
  return bench::Percentile(std::move(frames), 99);
}

// A chart of 200 notes and one of 100,000, by turns. A cost that grows with the chart shows in the quick
// frames if every frame pays it, and in the mean and the slow frames if only a few do.
void MeasurePlay() {
  const auto turns = bench::TakeTurns<Turn>({.pinned = 20, .free = 6}, [](int side) {
    auto field = std::make_shared<Field>(side == 0 ? 200 : 100'000);
    return [field] { return field->Play(); };
  });
  const auto& [small, huge] = turns.pinned;
  std::size_t allocations = 0, drawCalls = 0;
  for (const auto& sides : {turns.pinned, turns.free}) {
    for (const auto& side : sides) {
      for (const Turn& turn : side) {
        allocations += turn.allocations;
        drawCalls = std::max(drawCalls, turn.drawCalls);
      }
    }
  }
  bench::Report("play.frame_p99", FrameP99(turns.free[0]), "ms", 0.5);
  bench::Report("play.huge_chart_frame_p99", FrameP99(turns.free[1]), "ms", 0.5);
  bench::Report("play.huge_chart_frame", MedianRatio(small, huge, Quick), "times", 1.2);
  bench::Report("play.huge_chart_frame_mean", MedianRatio(small, huge, Mean), "times", 1.2);
  bench::Report("play.allocations", allocations, "calls", 0);
  bench::Report("play.draw_calls", drawCalls, "calls", 20);
  bench::Report("play.song_load", SlowestSongLoad(), "ms", 400);
}

const bench::Benchmark kPlay("play",
                             {"play.frame_p99", "play.huge_chart_frame_p99", "play.huge_chart_frame",
                              "play.huge_chart_frame_mean", "play.allocations", "play.draw_calls",
                              "play.song_load"},
                             MeasurePlay);

}  // namespace
}  // namespace Melvo
