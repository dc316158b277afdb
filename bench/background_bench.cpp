#include <filesystem>
#include <fstream>
#include <thread>

#include "bench.h"
#include "windowed_game.h"

// The game itself, in a window on an X server of its own, put away by the window's owner: in the
// background it runs no frames and closes the sound card, so what it spends then is only the wait for the
// window to come back. By SDL's audio driver: "disk", writing nowhere, stands in for a sound card, and with
// "dummy" there is none and the mixer is pulled by the clock.
namespace Melvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Nanoseconds on a processor, of the main thread and of all threads together.
std::pair<double, double> CpuNanoseconds(int process) {
  const auto ofThread = [](const fs::path& task) {
    double nanoseconds = 0;
    std::ifstream(task / "schedstat") >> nanoseconds;
    return nanoseconds;
  };
  const fs::path tasks = fmt::format("/proc/{}/task", process);
  double all = 0;
  for (const auto& task : fs::directory_iterator(tasks)) all += ofThread(task.path());
  return {ofThread(tasks / std::to_string(process)), all};
}

// Milliseconds a second, of the main thread and of all.
std::pair<double, double> CpuOver(int process, Clock::duration time) {
  const auto before = CpuNanoseconds(process);
  std::this_thread::sleep_for(time);
  const auto after = CpuNanoseconds(process);
  const double seconds = std::chrono::duration<double>(time).count();
  return {(after.first - before.first) / 1e6 / seconds, (after.second - before.second) / 1e6 / seconds};
}

void PutTheWindowAway(std::string_view driver) {
  const bench::WindowedGame game(driver, "180x320");
  // The lobby's first animations end.
  std::this_thread::sleep_for(2s);
  const auto [mainInFront, allInFront] = CpuOver(game.Id(), 2s);

  game.OnWindow("windowunmap --sync");
  // The sound fades out first.
  std::this_thread::sleep_for(500ms);
  const auto [mainBehind, allBehind] = CpuOver(game.Id(), 3s);

  // A frame in the lobby takes the main thread some 0.7 ms, so this is less than one frame a second.
  const auto report = [driver](std::string_view figure, double value, std::optional<double> budget) {
    bench::Report(fmt::format("background.{}.{}", driver, figure), value, "ms/s", budget);
  };
  report("main_thread_cpu", mainBehind, 0.5);
  report("all_threads_cpu", allBehind, 1);
  report("in_front_main_thread_cpu", mainInFront, std::nullopt);
  report("in_front_all_threads_cpu", allInFront, std::nullopt);
}

const bench::Benchmark kBackground("background",
                                   {"background.disk.main_thread_cpu", "background.disk.all_threads_cpu",
                                    "background.disk.in_front_main_thread_cpu",
                                    "background.disk.in_front_all_threads_cpu",
                                    "background.dummy.main_thread_cpu", "background.dummy.all_threads_cpu",
                                    "background.dummy.in_front_main_thread_cpu",
                                    "background.dummy.in_front_all_threads_cpu"},
                                   [] {
                                     for (const std::string_view driver : {"disk", "dummy"})
                                       PutTheWindowAway(driver);
                                   });

}  // namespace
}  // namespace Melvo
