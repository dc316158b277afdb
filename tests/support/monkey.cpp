#include "support/monkey.h"

#include <array>

#include <fmt/format.h>

#include "app/game_manager.h"
#include "data/state/data_manager.h"
#include "drive/touch_player.h"
#include "engine/core/core.h"
#include "engine/graphics/view.h"
#include "engine/ui/controls/reachable_controls.h"
#include "play/run/zirize_game_mode.h"

namespace testing_support {

using namespace engine;
using Mode = Melvo::Mode::Zirize::ZirizeGameMode;

namespace {

constexpr std::array kLaneKeys{Key::D, Key::F, Key::J, Key::K};
constexpr std::array<char, 4> kLaneKeyNames{'D', 'F', 'J', 'K'};
constexpr int kFingers = 4;

}  // namespace

bool IsRunInPlay() {
  const Mode* mode = Scenes().ActiveRoot().GetInChildren<Mode>();
  const Melvo::GameManager& game = Melvo::GameManager::Instance();
  // The tutorial holds the run until the right tile is struck, which the touch player does.
  const bool isHeld = game.IsPause() && !game.IsTutorialPause();
  return mode && !isHeld && mode->MusicState() == Melvo::BGMState::State_Play &&
         mode->EndType() == Mode::GameEndType::None;
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = DesignScreenSize();
  return {Seconds(0, size.x), Seconds(0, size.y)};
}

std::string Monkey::Step(drive::Driver& driver) {
  if (IsRunInPlay() && Between(0, 99) < 75) return Play(driver);
  const int roll = Between(0, 99);
  if (roll < 40) return TapControl(driver);
  if (roll < 60) return Fingers(driver);
  if (roll < 75) return Keys(driver);
  if (roll < 79) {
    driver.Back();
    return "back";
  }
  if (roll < 82) return Leave(driver);
  return Idle(driver);
}

std::string Monkey::TapControl(drive::Driver& driver) {
  const std::vector<ReachableControl> controls = ReachableControls();
  if (controls.empty()) return Idle(driver);
  const auto labelOf = [](const ReachableControl& reachable) {
    const std::vector<Binding> bindings = reachable.control->Bindings();
    return bindings.empty() ? reachable.control->GetNode().name : bindings.front().Label();
  };
  // What has been tapped less is more likely, so that the monkey wanders beyond the first popup it finds.
  std::vector<double> weights;
  for (const ReachableControl& each : controls) weights.push_back(1.0 / (1 + taps_[labelOf(each)]));
  const ReachableControl& chosen =
      controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
  const std::string label = labelOf(chosen);
  ++taps_[label];
  // Impatient players tap again before the screen has moved, or press a second control with another finger.
  const int roll = Between(0, 9);
  const int times = roll == 0 ? Between(2, 4) : 1;
  const bool twoAtOnce = roll == 1 && controls.size() > 1;
  for (int tap = 0; tap < times; ++tap) {
    host_.TouchDown(0, chosen.point);
    if (twoAtOnce) host_.TouchDown(1, controls[Between(0, static_cast<int>(controls.size()) - 1)].point);
    Frames(driver, Between(1, 4));
    host_.TouchUp(0);
    if (twoAtOnce) host_.TouchUp(1);
    Frames(driver, Between(1, times > 1 ? 3 : 30));
  }
  if (twoAtOnce) return "tap " + label + " and another";
  return times > 1 ? fmt::format("tap {} {} times", label, times) : "tap " + label;
}

std::string Monkey::Fingers(drive::Driver& driver) {
  const int count = Between(1, kFingers);
  std::array<Vec2, kFingers> at{};
  for (int finger = 0; finger < count; ++finger) {
    at[finger] = AnyPoint();
    driver.TouchDown(finger, at[finger]);
  }
  for (int moves = Between(0, 6); moves > 0; --moves) {
    for (int finger = 0; finger < count; ++finger) {
      const bool jumps = Between(0, 9) == 0;
      at[finger] = jumps ? AnyPoint() : at[finger] + Vec2(Seconds(-80, 80), Seconds(-120, 120));
      driver.TouchMove(finger, at[finger]);
    }
  }
  Frames(driver, Between(0, 60));
  for (int finger = count - 1; finger >= 0; --finger) driver.TouchUp(finger, at[finger]);
  Frames(driver, Between(0, 20));
  return fmt::format("{} fingers", count);
}

std::string Monkey::Keys(drive::Driver& driver) {
  std::string pressed;
  std::array<bool, kLaneKeys.size()> down{};
  for (int keys = Between(1, 3); keys > 0; --keys) {
    const int lane = Between(0, static_cast<int>(kLaneKeys.size()) - 1);
    if (std::exchange(down[lane], true)) continue;
    host_.KeyDown(kLaneKeys[lane]);
    pressed += kLaneKeyNames[lane];
    Frames(driver, Between(0, 3));
  }
  Frames(driver, Between(1, 40));
  for (std::size_t lane = 0; lane < kLaneKeys.size(); ++lane) {
    if (down[lane]) host_.KeyUp(kLaneKeys[lane]);
  }
  Frames(driver, Between(1, 10));
  return "keys " + pressed;
}

// Someone who leaves may come back hours later, which the clock on the wall shows.
std::string Monkey::Leave(drive::Driver& driver) {
  const auto away = std::chrono::seconds(Between(0, 3) == 0 ? Between(3600, 6 * 3600) : Between(1, 300));
  driver.SetInBackground(true);
  host_.device.wallTime += away;
  driver.SetInBackground(false);
  Frames(driver, Between(1, 30));
  return fmt::format("away for {} s", away.count());
}

std::string Monkey::Play(drive::Driver& driver) {
  const int rows = Between(4, 80);
  drive::TouchPlayer player(host_);
  // A run that ends, or is held by an announcement, is no fault here: the checks between steps judge that.
  player.PlayRows(rows, [&] { Frames(driver, 1); });
  return fmt::format("play {} of {} rows", player.RowsHit(), rows);
}

std::string Monkey::Idle(drive::Driver& driver) {
  const double seconds = Seconds(0.05, 2.5);
  driver.Wait(seconds);
  return fmt::format("wait {:.2f} s", seconds);
}

void Monkey::Check() {
  const Melvo::GameData::PlayerInfoData& purse = Melvo::DataManager::PlayerInfo();
  if (purse.Gold < 0 || purse.Ruby < 0 || purse.Ap < 0) {
    throw drive::Failure(
        fmt::format("the purse holds {} gold, {} rubies and {} AP", purse.Gold, purse.Ruby, purse.Ap));
  }
  const std::string scene(Scenes().ActiveName());
  const double now = host_.SteadyTime();
  if (scene != lastScene_ || IsRunInPlay() || !ReachableControls().empty()) {
    lastScene_ = scene;
    lastWayOn_ = now;
  }
  if (now - lastWayOn_ > kStuckSeconds) {
    throw drive::Failure(fmt::format("nothing to do for {:.0f} s of game time", now - lastWayOn_));
  }
}

}  // namespace testing_support
