#include <unistd.h>

#include <fstream>
#include <thread>

#include "bench.h"
#include "drive/driver.h"
#include "engine/ui/controls/reachable_controls.h"
#include "song_stage.h"
#include "windowed_game.h"

// The memory of the whole game in play, with nothing drawn, and what run after run adds to it. Each run plays
// some rows, lets a tile go by, and goes through the result screen to the next. Beside it, the memory of
// the game itself in a window, drawing as ever.
namespace Melvo {
namespace {

constexpr int kSong = 13;
constexpr int kRowsARun = 20;
// Before them the pools, caches and the save have found their sizes.
constexpr int kWarmUpRuns = 10;
constexpr int kRuns = 200;
constexpr double kRevealSeconds = 3;

using namespace std::chrono_literals;

double ResidentMegabytes(const std::string& process = "self") {
  long pages = 0, resident = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Presses that control once it can be reached, and closes first whatever popup comes over it.
void PressThrough(drive::Driver& driver, std::string_view label) {
  // The level's second page lies over the first.
  static constexpr std::string_view kInTheWay[] = {
      "LevelUpPopupUI.OnClickNext", "LevelUpPopupUI.OnClickClose",
      "SpeedUpChallengeUnlockPopupUI.OnClickClose", "BonusBoxOpenPopupUI.OnClickClose"};
  std::string_view next;
  driver.Until([&] {
    for (const std::string_view other : kInTheWay) {
      if (!engine::ReachableControls(other).empty()) return (next = other), true;
    }
    next = label;
    return !engine::ReachableControls(label).empty();
  });
  driver.Press(next);
  if (next == label) return;
  // Until the next page has taken this one's place.
  driver.Wait(1);
  PressThrough(driver, label);
}

void PlayRunAfterRun() {
  bench::SongStage stage(kSong);
  drive::Driver& driver = stage.driver;

  double inPlay = 0, afterWarmUp = 0;
  for (int run = 1; run <= kWarmUpRuns + kRuns; ++run) try {
      PressThrough(driver, "IngameMusicInfo.OnClickClearModeStart");
      driver.Play(kRowsARun);
      const double resident = ResidentMegabytes();
      inPlay = std::max(inPlay, resident);
      if (run == kWarmUpRuns) afterWarmUp = resident;
      if (run == kWarmUpRuns + kRuns) {
        bench::Report("memory.resident_in_play", inPlay, "MB", 150);
        // A page or two that the C library keeps for itself may come and go.
        bench::Report("memory.growth_200_runs", resident - afterWarmUp, "MB", 1);
      }
      // The result shows, and what it brings, a new level first of all, comes over it.
      driver.UntilText("Play again");
      driver.Wait(kRevealSeconds);
      PressThrough(driver, "IngameResultUI.OnClickRestart");
    } catch (const drive::Failure& failure) {
      throw std::runtime_error(fmt::format("run {}: {}; {}", run, failure.what(), driver.Situation()));
    }
}

// A new player's way into the first song, in a window at the design size: the welcome's Play, and the start
// panel's. Then its memory while the tiles fall.
void PlayInAWindow() {
  const bench::WindowedGame game("disk", "720x1280");
  const auto clickUntil = [&game](int x, int y, std::string_view event) {
    const std::string entry = fmt::format("\"{}\"", event);
    const bool answered = bench::Within(60s, [&] {
      // The popup and the panel come in with an animation, which a click does not cut short.
      std::this_thread::sleep_for(1s);
      if (game.Journal().find(entry) != std::string::npos) return true;
      game.OnWindow(fmt::format("mousemove --window %1 {} {} click 1", x, y));
      return false;
    });
    if (!answered) throw std::runtime_error(fmt::format("no {} in the window", event));
  };
  clickUntil(497, 1024, "FirstPlay_Start");
  clickUntil(432, 912, "GameModeSelect");

  double inPlay = 0;
  for (int sample = 0; sample < 40; ++sample) {
    std::this_thread::sleep_for(100ms);
    inPlay = std::max(inPlay, ResidentMegabytes(std::to_string(game.Id())));
  }
  bench::Report("memory.resident_in_play_in_a_window", inPlay, "MB", std::nullopt);
}

const bench::Benchmark kMemory("memory", {"memory.resident_in_play", "memory.growth_200_runs"},
                               PlayRunAfterRun, bench::Process::OwnProcess);
const bench::Benchmark kMemoryInAWindow("memory_in_a_window", {"memory.resident_in_play_in_a_window"},
                                        PlayInAWindow);

}  // namespace
}  // namespace Melvo
