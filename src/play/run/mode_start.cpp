// The play controller: the start of a run, its pause, and the ready count before play goes on.

#include "app/game_manager.h"
#include "fx/skeletal_anim_utility.h"
#include "play/run/zirize_game_mode.h"
#include "services/analytics/game_mode_name.h"
#include "services/analytics_manager.h"

namespace Melvo::Mode::Zirize {

Task ZirizeGameMode::ZirizeGameStart() {
  if (!_playMusicInfo) co_return;
  _playScoreUI->SetGameMode(_gameMode);
  AnalyticsManager::Instance().LogEvent("GameModeSelect", "Mode", GameModeName(_gameMode));
  co_await NextFrame();

  // A count that is already running is left alone, but the full ReadyCountTime is still waited for
  // below.
  if (!_playStartReadyTween.IsRunning()) PlayStartReadyAnimation(false, false);
  co_await Seconds(_gameModeSettings->ReadyCountTime);
  _playScoreUI->PointAppearAction();
  GameStart();
}

void ZirizeGameMode::PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause) {
  _applicationPauseUI->SetActive(false);
  const bool clockIsHeld =
      _gameEndType != GameEndType::None || _gameActionTimeType == GameActionTimeType::Encore;
  // When the run is ending or an announcement holds the clock, resuming takes no ready count.
  if (isUnPause && clockIsHeld) {
    GameManager::Instance().UnPause();
    return;
  }

  _startReadyAnimation->GetNode().SetActive(true);
  // On a resume the game stays paused until `finish` runs, so both the animation and the count
  // below go by real time.
  _startReadyAnimation->realTime = ignoreTimeScale;
  SoundManagerEntryExtension::Play(FXSound::InGameStart);
  SkeletalAnimUtility::SetAnimation(_startReadyAnimation, 0, "intro", false);

  const auto finish = [this] {
    _startReadyAnimation->GetNode().SetActive(false);
    GameManager::Instance().UnPause();
  };
  // An earlier count is dropped first, so that `finish` runs only for the latest one.
  _playStartReadyTween.Clear();
  _playStartReadyTween =
      tween::DelayedCall(*this, _gameModeSettings->ReadyCountTime, finish).RealTime(ignoreTimeScale);
}

void ZirizeGameMode::ZirizeGamePause() {
  const bool isRunning = MusicState() == BGMState::State_Play || MusicState() == BGMState::State_Stop;
  if (!isRunning || _gameEndType != GameEndType::None) return;

  GameManager::Instance().Pause(false);
  // Otherwise the `finish` of a ready count still under way would lift this new pause.
  _playStartReadyTween.Clear();
  _startReadyAnimation->GetNode().SetActive(false);
  _applicationPauseUI->SetActive(true);

  const ZirizeNoteBase* front = FrontNote();
  if (MusicState() != BGMState::State_Play || !front) return;
  // The clock only ever goes back. With a run-up time of 12, a pause at 13 returns to 12, while
  // one at 10.5 stays there, so pausing again and again does not rewind further.
  SetCurrentTime(std::min(CurrentTime(), RunUpTime(front->NoteStartTick())));
  // Update returns early during a pause, so the tiles are brought to the new time here.
  UpdateNote();
}

// When a row meets the judgement line.
float ZirizeGameMode::LineTime(int playTick) const {
  // This is the middle of the judgement window: a start time of 10, a delay of 1.5 and a window of
  // 0.4 give 11.7.
  return TimingOf(playTick).startTime + JudgeMentDelayTime() + JudgeMentTime() / 2;
}

// Where play resumes for that row.
float ZirizeGameMode::RunUpTime(int playTick) const {
  return LineTime(playTick) - GetTickToTime(_gameModeSettings->StartReverseTick);
}

}  // namespace Melvo::Mode::Zirize
