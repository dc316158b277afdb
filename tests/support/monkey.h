#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "drive/driver.h"
#include "engine/host/headless_host.h"

namespace testing_support {

// Works the whole game at random from a seed, as a restless player would: touches of one to four fingers
// anywhere, the lane keys, the back key, leaving the game and coming back, taps on whatever control can be
// reached, and stretches of faultless play whenever a run is under way.
class Monkey {
 public:
  // Without a reachable control, a scene change or a run in play for this long, the screen has no way on.
  static constexpr double kStuckSeconds = 30;

  Monkey(engine::HeadlessHost& host, std::uint64_t seed) : host_(host), random_(seed) {}

  // Ends the game abruptly, as the system does to one in the background, and starts it again; the monkey
  // does so now and then when it is set.
  std::function<void()> endAndRelaunch;

  // Takes one action, with the frames it needs, and says what it was. Throws as the driver does.
  std::string Step(drive::Driver& driver);

  // Throws a drive::Failure when the purse holds less than nothing, or when the screen has offered no way on
  // for too long.
  void Check();

 private:
  std::string TapControl(drive::Driver& driver);
  std::string Fingers(drive::Driver& driver);
  std::string Keys(drive::Driver& driver);
  std::string Leave(drive::Driver& driver);
  std::string Play(drive::Driver& driver);
  void LiftHeldFingers(drive::Driver& driver);
  std::string Idle(drive::Driver& driver);

  int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
  double Seconds(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }
  engine::Vec2 AnyPoint();
  void Frames(drive::Driver& driver, int count) { driver.Wait(count * host_.frameTime); }

  engine::HeadlessHost& host_;
  std::mt19937_64 random_;
  engine::Runtime* runtime_ = nullptr;
  std::array<std::optional<engine::Vec2>, 4> held_;  // by finger
  std::map<std::string, int> taps_;                  // by label
  std::string lastScene_;
  double lastWayOn_ = 0;
};

// Whether tiles are falling in the active scene, with the run not yet decided.
bool IsRunInPlay();

}  // namespace testing_support
