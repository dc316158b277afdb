#include "bench.h"
#include "boot/game.h"
#include "drive/driver.h"

namespace Melvo {
namespace {

constexpr int kRuns = 5;

// From nothing to the lobby's first frame. Nothing is drawn, and frames follow without a pause, so the real
// time is all work, and the game time on the host's clock is the sum of the game's own waits: its fades,
// animations and the sound check, which a player sits through however fast the machine.
void LaunchToLobby() {
  const GameOptions options{.dataDir = bench::ScratchFolder()};
  double gameSeconds = 0;
  const auto launch = [&] {
    engine::HeadlessHost host;
    std::optional<Game> game;
    const double milliseconds = bench::Milliseconds([&] {
      game.emplace(host, options);
      drive::Driver(host).UntilScene("Lobby");
      host.RunFrames();
    });
    gameSeconds = host.SteadyTime();
    return milliseconds / 1000;
  };

  bench::Report("launch.first_work", launch(), "s", std::nullopt);
  std::vector<double> work(kRuns);
  std::ranges::generate(work, launch);
  bench::Report("launch.warm_game_time", gameSeconds, "s", 7);
  bench::Report("launch.warm_work", bench::Median(work), "s", 0.5);
}

const bench::Benchmark kLaunch("launch", {"launch.first_work", "launch.warm_game_time", "launch.warm_work"},
                               LaunchToLobby);

}  // namespace
}  // namespace Melvo
