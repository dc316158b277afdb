#pragma once

#include <array>
#include <functional>
#include <limits>

#include "engine/host/headless_host.h"
#include "play/chart/chart.h"

namespace Melvo::Mode::Zirize {
class ZirizeGameMode;
class ZirizeNoteBase;
}  // namespace Melvo::Mode::Zirize

namespace drive {

// Plays the run of the active scene as a faultless player would, with nothing but touches on the host: one
// finger for each lane, which strikes a tile as it reaches a line and keeps a hold tile down until it has
// paid.
class TouchPlayer {
 public:
  explicit TouchPlayer(engine::HeadlessHost& host) : host_(host) {}

  // Hits the next `rows` rows, those of bonus time included, or plays until the run ends. It waits through
  // ready counts and announcements, and answers false when a minute passes without a row. `runFrame` replaces
  // a bare frame of the host.
  bool PlayRows(int rows, const std::function<void()>& runFrame = {});

  // For those who run the frames themselves: moves the fingers once, before a frame. Allocates nothing.
  void Step();
  void LiftFingers();
  int RowsHit() const { return rowsHit_; }

 private:
  using Mode = Melvo::Mode::Zirize::ZirizeGameMode;
  using Note = Melvo::Mode::Zirize::ZirizeNoteBase;

  // Null in a scene without a field.
  Mode* FindMode();
  void Strike(Note& note);
  void Lift(int lane);
  bool IsTouching() const;

  engine::HeadlessHost& host_;
  engine::Ref<Mode> mode_;
  std::array<engine::Ref<Note>, Melvo::kLaneCount> underFinger_;
  int rowsHit_ = 0;
  int rowLimit_ = std::numeric_limits<int>::max();
  int lastRowTick_ = -1;
};

}  // namespace drive
