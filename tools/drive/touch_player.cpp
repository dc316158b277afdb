/*
 * Plays falling tiles with one finger per lane, numbered as the lane is. PlayRows alternates Step
 * and a frame until enough rows are hit, the run ends or no new row comes for too long. Step first
 * lifts the fingers that are done, then strikes the tiles that have fallen far enough. The mode,
 * the fingers and the row count are kept between steps.
 */
#include "drive/touch_player.h"

#include "engine/graphics/camera.h"
#include "play/input/game_mode_input_manager.h"
#include "play/run/zirize_game_mode.h"
#include "play/tiles/zirize_long_note.h"

namespace drive {
namespace {

using namespace Melvo;
using namespace Melvo::Mode::Zirize;

// In the world: a tile is struck when its lower edge has fallen this far, a good row before the line.
constexpr float kStrikeY = -2.5f;
constexpr double kPatienceSeconds = 60;

bool IsHeld(const ZirizeNoteBase& note) {
  return note.NoteType() == ZirizeNoteType::Long && static_cast<const ZirizeLongNote&>(note).IsHeld();
}

}  // namespace

bool TouchPlayer::PlayRows(int rows, const std::function<void()>& runFrame) {
  // The sum cannot overflow: with 5 rows hit, asking for the largest int gives just that int as
  // the limit.
  rowLimit_ = rowsHit_ + std::min(rows, std::numeric_limits<int>::max() - rowsHit_);
  double lastRowTime = host_.SteadyTime();
  bool hasPlayed = false;  // a run that is being continued still counts as ending at first
  bool inTime = true;
  // At the limit the loop goes on while a finger is down, so that a long note is held to its end.
  while (inTime && (rowsHit_ < rowLimit_ || IsTouching())) {
    if (const Mode* mode = FindMode()) {
      hasPlayed |= mode->MusicState() == BGMState::State_Play;
      const bool isEnding = hasPlayed && mode->EndType() != Mode::GameEndType::None;
      if (isEnding || mode->MusicState() == BGMState::State_End) break;
    }
    const int rowsBefore = rowsHit_;
    Step();
    runFrame ? runFrame() : host_.RunFrames();
    if (rowsHit_ > rowsBefore) lastRowTime = host_.SteadyTime();
    inTime = host_.SteadyTime() - lastRowTime < kPatienceSeconds;
  }
  LiftFingers();
  rowLimit_ = std::numeric_limits<int>::max();
  return inTime;
}

TouchPlayer::Mode* TouchPlayer::FindMode() {
  if (!mode_) {
    mode_ = Scenes().ActiveRoot().GetInChildren<Mode>();
    // The first row of a new run has to count even if its tick equals the last one struck.
    lastRowTick_ = -1;
  }
  return mode_;
}

void TouchPlayer::Step() {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    // A set Id means that the finger is down, even if the reference no longer yields a note. Only
    // a long note still held keeps its finger; others are lifted at the step after the strike.
    if (underFinger_[lane].Id().IsSet() && !(underFinger_[lane] && IsHeld(*underFinger_[lane]))) Lift(lane);
  }
  if (!FindMode()) return;
  for (Note* note : mode_->UseNoteList()) {
    const bool isThere = note->NoteGroup().transform.position.y <= kStrikeY;
    if (isThere && note->IsWaiting() && note->ValidInputDown()) Strike(*note);
  }
}

void TouchPlayer::Strike(Note& note) {
  const bool beginsRow = note.NoteType() != ZirizeNoteType::BonusBox && note.NoteStartTick() != lastRowTick_;
  const Camera& camera = *GameModeInputManager::TouchCamera();
  const auto spot = note.TouchSpot(camera.GetView());
  // Nothing is counted yet, so a tile refused here can be tried again at the next step. At the
  // limit, other tiles of the last row still pass, as they begin no row: ticks 480, 480 and 960
  // make two rows.
  if (!spot || underFinger_[note.Lane()] || (beginsRow && rowsHit_ == rowLimit_)) return;
  if (beginsRow) {
    ++rowsHit_;
    lastRowTick_ = note.NoteStartTick();
  }
  underFinger_[note.Lane()] = note;
  host_.TouchDown(note.Lane(), camera.WorldToScreen(*spot));
}

void TouchPlayer::Lift(int lane) {
  underFinger_[lane] = nullptr;
  host_.TouchUp(lane);
}

void TouchPlayer::LiftFingers() {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    // Goes by the Id for the same reason as Step, or a finger could stay down after its note is
    // gone.
    if (underFinger_[lane].Id().IsSet()) Lift(lane);
  }
}

bool TouchPlayer::IsTouching() const {
  return std::ranges::any_of(underFinger_, [](const Note* note) { return note != nullptr; });
}

}  // namespace drive
