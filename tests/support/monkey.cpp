/*
 * Plays the game at random, to find states that break it or leave the player stuck. Step draws one
 * action, carries it out through the driver and the host, and answers a short text of what it did.
 * Check looks at the state the game is in, and throws where the purse is below zero or nothing
 * could be done for too long. Between steps the monkey remembers the fingers left down, how often
 * each control was tapped, and when there was last a way on.
 */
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

// The names below share this order, as one lane number indexes both arrays.
constexpr std::array kLaneKeys{Key::D, Key::F, Key::J, Key::K};
constexpr std::array<char, 4> kLaneKeyNames{'D', 'F', 'J', 'K'};
constexpr int kFingers = 4;

}  // namespace

bool IsRunInPlay() {
  const Mode* mode = Scenes().ActiveRoot().GetInChildren<Mode>();
  const Melvo::GameManager& game = Melvo::GameManager::Instance();
  // The tutorial holds the run until the right tile is struck, which the touch player does.
  const bool isHeld = game.IsPause() && !game.IsTutorialPause();
  // `mode` is tested first, because a scene without a run has none.
  return mode && !isHeld && mode->MusicState() == Melvo::BGMState::State_Play &&
         mode->EndType() == Mode::GameEndType::None;
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = DesignScreenSize();
  // Seconds serves here as a draw from a range of real numbers, not as a time.
  return {Seconds(0, size.x), Seconds(0, size.y)};
}

std::string Monkey::Step(drive::Driver& driver) {
  // A new launch knows nothing of the fingers that were down.
  if (std::exchange(runtime_, &Runtime::Current()) != &Runtime::Current()) held_ = {};
  // A run in play gets three steps in four; the fourth falls through to the other actions, so that
  // runs are also disturbed, paused and left.
  if (IsRunInPlay() && Between(0, 99) < 75) return Play(driver);
  // The limits add up: 40 in 100 tap a control, 20 use fingers, 15 keys, 4 go back, 3 leave and 18
  // idle.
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
    // A control without bindings goes by its node's name. Controls with the same label share one
    // count of taps.
    return bindings.empty() ? reachable.control->GetNode().name : bindings.front().Label();
  };
  // What has been tapped less is more likely, so that the monkey wanders beyond the first popup it finds.
  std::vector<double> weights;
  // A label not tapped yet weighs 1, and one tapped three times 1/4, so it is four times less
  // likely but still possible.
  for (const ReachableControl& each : controls) weights.push_back(1.0 / (1 + taps_[labelOf(each)]));
  const ReachableControl& chosen =
      controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
  const std::string label = labelOf(chosen);
  ++taps_[label];
  // Impatient players tap again before the screen has moved, or press a second control with another finger.
  const int roll = Between(0, 9);
  // One roll decides both, so repeated taps and a second finger do not come together; each has one
  // chance in ten.
  const int times = roll == 0 ? Between(2, 4) : 1;
  const bool twoAtOnce = roll == 1 && controls.size() > 1;
  for (int tap = 0; tap < times; ++tap) {
    host_.TouchDown(0, chosen.point);
    if (twoAtOnce) host_.TouchDown(1, controls[Between(0, static_cast<int>(controls.size()) - 1)].point);
    Frames(driver, Between(1, 4));
    host_.TouchUp(0);
    if (twoAtOnce) host_.TouchUp(1);
    // Short gaps keep repeated taps ahead of the screen, while a single tap may be given up to 30
    // frames to take effect.
    Frames(driver, Between(1, times > 1 ? 3 : 30));
  }
  if (twoAtOnce) return "tap " + label + " and another";
  return times > 1 ? fmt::format("tap {} {} times", label, times) : "tap " + label;
}

// Fingers 0 and 1 are the taps' own; 2 and 3 may stay down over the steps that follow, as a resting hand
// does.
std::string Monkey::Fingers(drive::Driver& driver) {
  // The fingers below are numbered from 0 again, so one still resting would be pressed a second
  // time without being lifted.
  LiftHeldFingers(driver);
  const int count = Between(1, kFingers);
  const bool swipes = count == 1 && Between(0, 2) == 0;
  std::array<Vec2, kFingers> at{};
  for (int finger = 0; finger < count; ++finger) {
    at[finger] = AnyPoint();
    driver.TouchDown(finger, at[finger]);
  }
  // Drawn once, so that a swipe keeps its direction: a stride of (30, -45) over 4 moves goes (120,
  // -180). Other fingers draw a new step for each move.
  const Vec2 stride = swipes ? Vec2(Seconds(-60, 60), Seconds(-90, 90)) : Vec2(0);
  for (int moves = swipes ? Between(4, 16) : Between(0, 6); moves > 0; --moves) {
    for (int finger = 0; finger < count; ++finger) {
      const bool jumps = !swipes && Between(0, 9) == 0;
      const Vec2 step = swipes ? stride : Vec2(Seconds(-80, 80), Seconds(-120, 120));
      at[finger] = jumps ? AnyPoint() : at[finger] + step;
      driver.TouchMove(finger, at[finger]);
    }
  }
  Frames(driver, Between(0, 60));
  const bool rests = count > 2 && Between(0, 4) == 0;
  for (int finger = count - 1; finger >= 0; --finger) {
    if (rests && finger >= 2) {
      // The last point is kept because lifting the finger later needs it.
      held_[finger] = at[finger];
    } else {
      driver.TouchUp(finger, at[finger]);
    }
  }
  Frames(driver, Between(0, 20));
  if (rests) return fmt::format("{} fingers, {} left down", count, count - 2);
  if (swipes) return fmt::format("swipe by {:.0f}, {:.0f}", stride.x, stride.y);
  return fmt::format("{} fingers", count);
}

void Monkey::LiftHeldFingers(drive::Driver& driver) {
  for (int finger = 0; finger < kFingers; ++finger) {
    // Emptying the slot as it is read makes sure that a finger is lifted once; slots without a
    // finger are passed over.
    if (const auto at = std::exchange(held_[finger], std::nullopt)) driver.TouchUp(finger, *at);
  }
}

std::string Monkey::Keys(drive::Driver& driver) {
  std::string pressed;
  std::array<bool, kLaneKeys.size()> down{};
  for (int keys = Between(1, 3); keys > 0; --keys) {
    const int lane = Between(0, static_cast<int>(kLaneKeys.size()) - 1);
    // A lane drawn twice is pressed once, so up to three draws may leave a single key down.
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

// Someone who leaves may come back hours later, which the clock on the wall shows; may have set the device's
// clock back meanwhile; and may find the network gone, or back.
std::string Monkey::Leave(drive::Driver& driver) {
  const int roll = Between(0, 7);
  // One time in eight the clock goes back, by a minute to two days; two in eight it goes on by 1
  // to 30 hours, and otherwise by at most five minutes.
  const auto away = std::chrono::seconds(roll == 0   ? -Between(60, 2 * 24 * 3600)
                                         : roll <= 2 ? Between(3600, 30 * 3600)
                                                     : Between(1, 300));
  const bool flipsNetwork = Between(0, 4) == 0;
  driver.SetInBackground(true);
  // Moved while the game is in the background, so it meets the new time on its return.
  host_.device.wallTime += away;
  if (endAndRelaunch && Between(0, 9) == 0) {
    endAndRelaunch();
    // Answers at once: the relaunch takes the place of the return, and a change of network drawn
    // above is dropped.
    return fmt::format("ended in the background, and started again {} s later", away.count());
  }
  if (flipsNetwork) {
    const bool isOnline = host_.device.reachability != Reachability::NotReachable;
    // Either kind of connection turns into none, but coming back is by the local network.
    host_.device.reachability = isOnline ? Reachability::NotReachable : Reachability::ViaLocalNetwork;
  }
  driver.SetInBackground(false);
  Frames(driver, Between(1, 30));
  const bool isOnline = host_.device.reachability != Reachability::NotReachable;
  return fmt::format("away for {} s{}", away.count(),
                     flipsNetwork ? isOnline ? ", back online" : ", offline" : "");
}

// Until the rows are hit or the run stops being in play: it may end, be paused, or be left.
std::string Monkey::Play(drive::Driver& driver) {
  // The touch player puts down fingers of its own, which resting ones would get in the way of.
  LiftHeldFingers(driver);
  const int rows = Between(4, 80);
  drive::TouchPlayer player(host_);
  const Ref<Mode> mode = Scenes().ActiveRoot().GetInChildren<Mode>();
  double lastRow = host_.SteadyTime();
  while (player.RowsHit() < rows && mode && IsRunInPlay() &&
         Scenes().ActiveRoot().GetInChildren<Mode>() == mode) {
    // Counted around both the step and its frame, so a row that registers in either restarts the
    // wait.
    const int before = player.RowsHit();
    player.Step();
    Frames(driver, 1);
    if (player.RowsHit() > before) lastRow = host_.SteadyTime();
    if (host_.SteadyTime() - lastRow > kStuckSeconds) {
      // Lifted before the throw too, so that no finger of the player stays down on the host.
      player.LiftFingers();
      throw drive::Failure(fmt::format("the run has been in play for {:.0f} s without a row", kStuckSeconds));
    }
  }
  player.LiftFingers();
  Frames(driver, 1);
  return fmt::format("play {} of {} rows", player.RowsHit(), rows);
}

// Now and then the device stalls, and a long frame follows.
std::string Monkey::Idle(drive::Driver& driver) {
  if (Between(0, 4) == 0) {
    const double stall = Seconds(0.1, 2);
    // Moves the clock without running frames, so the single frame after it spans the whole stall.
    host_.AdvanceClock(stall);
    Frames(driver, 1);
    return fmt::format("stall for {:.2f} s", stall);
  }
  const double seconds = Seconds(0.05, 2.5);
  driver.Wait(seconds);
  return fmt::format("wait {:.2f} s", seconds);
}

// Meant to be called again and again between steps, as it measures the time since an earlier call
// last found a way on.
void Monkey::Check() {
  const Melvo::GameData::PlayerInfoData& purse = Melvo::DataManager::PlayerInfo();
  if (purse.Gold < 0 || purse.Ruby < 0 || purse.Ap < 0) {
    throw drive::Failure(
        fmt::format("the purse holds {} gold, {} rubies and {} AP", purse.Gold, purse.Ruby, purse.Ap));
  }
  const std::string scene(Scenes().ActiveName());
  const double now = host_.SteadyTime();
  // A new scene, a run in play or one reachable control each count as a way on and restart the
  // wait. Loading and fading screens may thus go without controls for up to kStuckSeconds.
  if (scene != lastScene_ || IsRunInPlay() || !ReachableControls().empty()) {
    lastScene_ = scene;
    lastWayOn_ = now;
  }
  if (now - lastWayOn_ > kStuckSeconds) {
    throw drive::Failure(fmt::format("nothing to do for {:.0f} s of game time", now - lastWayOn_));
  }
}

}  // namespace testing_support
