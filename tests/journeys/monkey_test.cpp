// A monkey works the whole game at random, from a seed, and mixes in good play. Between its steps nothing
// may be logged as an exception, the purse may not go below nothing, and the screen must offer a way on.
// Soak: ZIRIZE_MONKEY_SEEDS=1-120 ZIRIZE_MONKEY_MINUTES=5 build/tests/journeys_tests --gtest_filter=Soak/*

#include <cinttypes>
#include <cstdlib>
#include <deque>

#include <fmt/ranges.h>

#include "engine/core/core.h"
#include "support/journey_test.h"
#include "support/monkey.h"

namespace Melvo {
namespace {

// Game time for each seed: five seeds make the ten minutes of the usual run.
constexpr double kDefaultMinutes = 2;
constexpr std::size_t kStepsRemembered = 12;
constexpr std::array kFrameRates{60.0, 30.0, 120.0};

double MinutesEach() {
  const char* minutes = std::getenv("ZIRIZE_MONKEY_MINUTES");
  return minutes ? std::atof(minutes) : kDefaultMinutes;
}

std::vector<std::uint64_t> SoakSeeds() {
  const char* seeds = std::getenv("ZIRIZE_MONKEY_SEEDS");
  std::uint64_t first = 0, last = 0;
  if (!seeds || std::sscanf(seeds, "%" SCNu64 "-%" SCNu64, &first, &last) < 1) return {};
  std::vector<std::uint64_t> all;
  for (std::uint64_t seed = first; seed <= std::max(first, last); ++seed) all.push_back(seed);
  return all;
}

class Monkey : public testing_support::JourneyTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  // Half the seeds start as a new player, the others with a well-filled purse and many songs played; one in
  // four starts without a network; and the frame rate differs.
  void Begin(std::uint64_t seed) {
    host.device.seed = seed;
    host.frameTime = 1.0 / kFrameRates[seed % kFrameRates.size()];
    if (seed % 4 == 2) host.device.reachability = engine::Reachability::NotReachable;
    if (seed % 2 == 1) {
      PrepareSave([](LocalGameData& save) {
        save._playerInfoData = {.Level = 4, .Ap = 30, .Gold = 3000, .Ruby = 40};
        for (int song = 1; song <= 8; ++song) {
          save._musicInfoData._musicInfos.push_back(
              {.MusicIndex = song, .GetStar = song % 4, .MaxScore = 50});
        }
      });
    }
    Launch();
  }

  // On the same data folder. A game that is still running ends as in a crash.
  void Relaunch() {
    game.reset();
    Launch();
    ++launches;
  }

  int launches = 1;
};

TEST_P(Monkey, FindsNoFaultInTheWholeGame) {
  const std::uint64_t seed = GetParam();
  Begin(seed);
  testing_support::Monkey monkey(host, seed);
  monkey.endAndRelaunch = [this] { Relaunch(); };
  std::deque<std::string> steps;
  const double end = host.SteadyTime() + MinutesEach() * 60;
  try {
    while (host.SteadyTime() < end) {
      steps.push_back(monkey.Step(*driver));
      if (steps.size() > kStepsRemembered) steps.pop_front();
      if (HasQuit()) Relaunch();
      monkey.Check();
    }
  } catch (const std::exception& failure) {
    FAIL() << fmt::format("seed {}, at {:.1f} s of game time: {}\n{}\nlast steps: {}", seed,
                          host.SteadyTime(), failure.what(), driver->Situation(), fmt::join(steps, "; "));
  }
  EXPECT_THAT(complaints, ::testing::IsEmpty()) << "seed " << seed;
  RecordProperty("launches", launches);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 4, 5),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Soak, Monkey, ::testing::ValuesIn(SoakSeeds()), ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Monkey);

}  // namespace
}  // namespace Melvo
