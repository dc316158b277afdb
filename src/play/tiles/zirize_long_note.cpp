#include "play/tiles/zirize_long_note.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr int kPressPoints = 3;
// How much of the press bar's top picture lies below the finger.
constexpr float kBelowFinger = 0.25f;

}  // namespace

void ZirizeLongNote::StartNote(const NotePlacement& placement, const NoteTiming& timing) {
  ZirizeNoteBase::StartNote(placement, timing);
  ForgetPress();
  _look->Reset(NoteHeight());
  _scorePointer->transform.position.y = NoteHeight() + _scorePointerOffsetY;
}

void ZirizeLongNote::SetRestart() {
  ZirizeNoteBase::SetRestart();
  ForgetPress();
}

void ZirizeLongNote::ForgetPress() {
  _press = _longEnd = false;
  _longGetPoint = _nextSlice = _nextDotSlice = 0;
}

void ZirizeLongNote::ReleaseWrapper() {
  _look->ReleaseDots();
  _soundCor.Stop();
  ZirizeNoteBase::ReleaseWrapper();
}

void ZirizeLongNote::InputDown(Vec2 pos) {
  if (_press || !ValidInputDown()) return;
  _press = true;
  _touchY = pos.y;
  SetJudgeMent(false);
}

void ZirizeLongNote::InputUp() {
  _press = false;
  EndPressAction(false);
}

void ZirizeLongNote::SetHitAction(JudgeMent judgeMent, bool judgeMentOut) {
  if (judgeMentOut) {
    StartBlinking();
  } else if (judgeMent != JudgeMent::Miss) {
    _longGetPoint += kPressPoints;
    _soundCor = StartTask(PlayAction());
  }
}

// Runs to the end of the tile's length, so that a completed hold sounds on after the finger has gone. Letting
// go before that stops it.
Task ZirizeLongNote::PlayAction() {
  const float capHeight = _look->_press.capHeight;
  const float footAtPress = NoteGroup().WorldPosition().y;
  const float fingerLine = _touchY - kBelowFinger * capHeight;
  // The line in the world on which the bar's top picture stands while the tile falls through it.
  const float pressLine = std::max(fingerLine, footAtPress + HoldLook::kLeastPressTop);
  _look->BeginPress();
  UpdateCenterDot(pressLine + capHeight - _touchY + std::abs(footAtPress - _touchY));

  for (float heldTime = 0; heldTime < TickToTime(TickLength());) {
    heldTime += Time().Delta();
    PlayDueSlices(heldTime);
    PassDueDots(heldTime);
    if (!_longEnd) {
      const float foot = NoteGroup().WorldPosition().y;
      _look->FillTo(pressLine - foot);
      if (foot + NoteHeight() < pressLine + capHeight) EndPressAction(true);
    }
    co_await NextFrame();
  }
  // After a long frame, or when the tiles have stopped, the time is up before the top has passed.
  EndPressAction(true);
}

const ZirizeSoundInfo* ZirizeLongNote::FirstSoundOf(int slice) const {
  for (const ZirizeSoundInfo& sound : SoundInfoList()) {
    if (sound.StartsInRow(slice)) return &sound;
  }
  return nullptr;
}

void ZirizeLongNote::UpdateCenterDot(float offsetY) {
  for (int slice = 1; slice < SliceCount(); ++slice) {
    const ZirizeSoundInfo* sound = FirstSoundOf(slice);
    if (!sound) continue;
    const float y = NoteHeight() * sound->StartTick / TickLength() + offsetY;
    if (y <= NoteHeight()) _look->AddDot(y);
  }
}

void ZirizeLongNote::PlayDueSlices(float heldTime) {
  for (; _nextSlice < SliceCount() && TickToTime(_nextSlice * kTicksPerRow) <= heldTime; ++_nextSlice) {
    for (const ZirizeSoundInfo& sound : SoundInfoList()) {
      if (sound.StartsInRow(_nextSlice)) PlaySound(sound, sound.StartTick - _nextSlice * kTicksPerRow);
    }
  }
}

void ZirizeLongNote::PassDueDots(float heldTime) {
  for (; _nextDotSlice < SliceCount(); ++_nextDotSlice) {
    const ZirizeSoundInfo* sound = FirstSoundOf(_nextDotSlice);
    if (!sound) continue;
    if (TickToTime(sound->StartTick) > heldTime) return;
    _look->PlayDotEffect();
    if (_nextDotSlice > 0 && !_longEnd) ++_longGetPoint;
    Report(ZirizeNoteType::LongMid, 0, NoteGroup());
  }
}

void ZirizeLongNote::EndPressAction(bool success) {
  if (std::exchange(_longEnd, true)) return;
  _look->SuccessAction();
  if (success) {
    Report(ZirizeNoteType::LongEnd, ScorePoint(), *_scorePointer);
  } else {
    Report(ZirizeNoteType::LongMid, std::min(ScorePoint(), _longGetPoint), *_scorePointer);
    _soundCor.Stop();
  }
}

}  // namespace Melvo::Mode::Zirize
