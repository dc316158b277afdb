// The play controller: what follows the end of the chart.
//
//   The tutorial:    one pass, and the song is cleared.
//   The clear mode:  two passes with a phase change between them, and the song is cleared.
//   All other modes: one pass, perhaps bonus time, a phase change, then pass after pass without a stop.

#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {

using GameModeUtility::MIDI_BEAT_TIME;

// In every frame from the one in which the chart's last entry has spawned.
void ZirizeGameMode::CheckChartEnd() {
  const ZirizeNoteInfo& last = Chart().back();
  const int passEnd = PassEndTick(last);
  const bool isClearMode = _gameMode == GameModeType::ClearMode;

  if (_isTutorial) {
    if (HasPassed(passEnd)) EndRun(GameEndType::GameClear);
  } else if (isClearMode && _noteLoopCount > 0) {
    if (HasPassed(last.EndTick + MIDI_BEAT_TIME)) EndRun(GameEndType::GameClear);
  } else if (!isClearMode && _isValidBonusTime) {
    if (HasPassed(passEnd)) StartTask(BeginBonusTime());
  } else if (_noteLoopCount > 0) {
    ++_noteLoopCount;
    BeginNextPass(last.EndTick + _gameModeSettings->MusicRestartOffsetTiles * kTicksPerRow);
  } else if (HasPassed(passEnd)) {
    if (!isClearMode) _gameState = GameStateType::EndlessTile;
    ++_noteLoopCount;
    // A bar away, the first row enters at the top of its lane as soon as the clock runs again.
    BeginNextPass(passEnd + MIDI_BEAT_TIME);
    StartTask(ChangePhase());
  }
}

bool ZirizeGameMode::HasPassed(int chartTick) const {
  return CurrentTime() > GetTickToTime(GetStartTick(chartTick));
}

int ZirizeGameMode::PassEndTick(const ZirizeNoteInfo& last) const {
  return last.EndTick + _gameModeSettings->MusicEndOffsetTiles * kTicksPerRow;
}

// The new pass leaves out the chart's start note. Its first entry plays at `firstRowTick`, counted as the
// pass that ends counts its ticks.
void ZirizeGameMode::BeginNextPass(int firstRowTick) {
  RandomChangeLine();
  _prevCheckIndex = 1;
  _infinityLoopOffsetTick += firstRowTick - Chart()[_prevCheckIndex].StartTick;
  BuildBonusBox();
}

Task ZirizeGameMode::ChangePhase() {
  _playScoreUI->StartChangePhaseAction();
  tween::DelayedCall(*this, _gameModeSettings->EncoreSpeedUpDelay, [this] { StepBackgroundAndTempo(); });
  Task announcement = HoldForAnnouncement();
  co_await announcement;
  _playScoreUI->SetScore(_playInfo->Score(), false);
}

Task ZirizeGameMode::HoldForAnnouncement() {
  _gameActionTimeType = GameActionTimeType::Encore;
  GamePause();
  co_await Seconds(_gameModeSettings->EncorePlayTime);
  _gameActionTimeType = GameActionTimeType::None;
  GameUnPause();
  _playScoreUI->StopEncoreAction();
}

}  // namespace Melvo::Mode::Zirize
