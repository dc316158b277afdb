// The play controller: tempo steps, and the ramp that leads up to each.

#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {

void ZirizeGameMode::StepBackgroundAndTempo() {
  NextStepEventBgChange();
  NextStepEventSpeedUp();
}

void ZirizeGameMode::NextStepEventSpeedUp() {
  _playInfo->NextStepEventSpeedUp();
  if (_gameMode == GameModeType::SpeedUpChallengeMode) _playInfo->AddSpeedUp(1);
  const auto curBpm = static_cast<int>(BPM());
  const auto targetBpm = static_cast<int>(_playInfo->TargetBpm());
  if (curBpm != targetBpm) {
    ChangeBpm(curBpm, targetBpm, GetTickToTime(_gameModeSettings->EventChangeBpmTiles * kTicksPerRow));
  }
}

void ZirizeGameMode::ChangeBpm(int curBpm, int targetBpm, float duration) {
  _bpmChangeCor.Stop();
  if (duration > 0) {
    _bpmChangeCor = StartTask(_SmoothBpmChange(curBpm, targetBpm, duration));
  } else {
    SetBPM(static_cast<float>(targetBpm), true, true);
  }
}

// Climbs in steps of one from just above `curBpm`, never falls, and after its first step waits whenever the
// clock does. It goes by the time that has passed, so that it is as steep at any frame rate.
Task ZirizeGameMode::_SmoothBpmChange(int curBpm, int targetBpm, float duration) {
  co_await NextFrame();
  float elapsed = 0;
  for (int bpm = curBpm; bpm < targetBpm;) {
    co_await EndOfFrame();
    bpm = std::min(curBpm + 1 + static_cast<int>((targetBpm - curBpm) * elapsed / duration), targetBpm);
    SetBPM(static_cast<float>(bpm), true, true);
    do {
      co_await NextFrame();
    } while (MusicState() == BGMState::State_Stop);
    elapsed += Time().Delta();
  }
}

void ZirizeGameMode::SetBPM(float bpm, bool isNoteUpdate, bool isChange) {
  GameSystemBase::SetBPM(bpm, isChange);
  if (!isNoteUpdate) return;
  for (ZirizeNoteBase* note : _useNoteList) note->SetBpm(TimingOf(note->NoteStartTick()));
}

}  // namespace Melvo::Mode::Zirize
