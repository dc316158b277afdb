// The play controller: the end of a run, the continue that takes it back, and the result.

#include "app/global_value_utility.h"
#include "data/bus/play_data_manager.h"
#include "play/run/zirize_game_mode.h"
#include "services/analytics/game_mode_name.h"
#include "services/analytics_manager.h"

namespace Melvo::Mode::Zirize {
namespace {

using PlayData::Protocol::INGAME;

constexpr float kSlideBackSeconds = 1;
// The player sees what went wrong before anything covers it.
constexpr float kLingerSeconds = 1.5f;
constexpr float kRestAfterRewindSeconds = 0.1f;
constexpr int kMaxContinues = 3;

}  // namespace

void ZirizeGameMode::EndRun(GameEndType why) {
  _gameEndType = why;
  GamePause();
  StartTask(ZirizeGameEnd(why == GameEndType::JudgeMentOut, CurrentTime()));
}

Task ZirizeGameMode::ZirizeGameEnd(bool judgementOut, float gamePlayTime) {
  _noteScoreUI->SetGamePlay(false);
  for (ZirizeNoteBase* note : _useNoteList) note->SetJudgeMentValid(false);
  // The missed tile comes back onto the line.
  if (judgementOut) SlideNotesTo(gamePlayTime - JudgeMentTime() / 2, kSlideBackSeconds, EaseType::linear);
  co_await Seconds(kLingerSeconds);

  if (CanContinue()) {
    OfferContinue();
  } else {
    GameResult();
  }
}

// The clock jumps there at once, and the tiles follow. They go by ticks, which a late tempo step leaves
// alone.
void ZirizeGameMode::SlideNotesTo(float playTime, float seconds, EaseType ease) {
  tween::Value(*this, CurrentTime() / DivideTickTime(), playTime / DivideTickTime(), seconds)
      .Ease(ease)
      .OnUpdate([this](float tick) { MoveNotes(tick * DivideTickTime()); });
  SetCurrentTime(playTime);
}

bool ZirizeGameMode::CanContinue() const {
  if (_gameEndType == GameEndType::GameClear) return false;
  if (_isTutorial) return _playInfo->GetStar() < PlayInfo::kMaxPoints;
  return _playInfo->ContinueCount() < kMaxContinues && _playInfo->GetStar() > 0;
}

void ZirizeGameMode::OfferContinue() {
  _continueUI->Open({.gameMode = _gameMode,
                     .curScore = _playInfo->Score(),
                     .nextNeedScore = GetNextStepRemaindScoreCount(),
                     .getStar = _playInfo->GetStar(),
                     .getCrown = _playInfo->GetCrown(),
                     .curSpeedUpStep = _playInfo->SpeedUp(),
                     .onContinueCallback = {this, &ZirizeGameMode::ZirizeGameContinue},
                     .onCloseCallback = {this, &ZirizeGameMode::GameResult},
                     .isTutorial = _isTutorial,
                     .rewardCount = _playMusicInfo->BonusTiles,
                     .continueCount = _playInfo->ContinueCount()});
}

void ZirizeGameMode::ZirizeGameContinue() {
  const auto& chosen = GlobalValueUtility::Instance();
  AnalyticsManager::Instance().LogEvent(
      "Continue_Play",
      {{"MusicIndex", std::to_string(chosen.PlayMusicIndex)}, {"Mode", GameModeName(chosen.GameMode)}});
  StartTask(_ZirizeGameContinue());
}

Task ZirizeGameMode::_ZirizeGameContinue() {
  const ZirizeGameModeSettings& settings = *_gameModeSettings;
  co_await NextFrame();
  _playInfo->AddContinueCount();
  RestartNotes();
  if (_gameEndType == GameEndType::MissNoteHit)
    SetCurrentTime(std::min(CurrentTime(), LineTime(_restartTick)));
  SlideNotesTo(RunUpTime(_restartTick), settings.ReverseTweenTime, settings.ReverseTweenType);
  co_await Seconds(settings.ReverseTweenTime + kRestAfterRewindSeconds);

  _gameEndType = GameEndType::None;
  if (!_playStartReadyTween.IsRunning()) PlayStartReadyAnimation(false, false);
  co_await Seconds(settings.ReadyCountTime);

  _noteScoreUI->SetGamePlay(true);
  // The row that the run failed at cannot be missed by a wrong touch again.
  for (ZirizeNoteBase* note : _useNoteList) {
    if (note->IsBlank()) note->SetJudgeMentValid(note->NoteStartTick() > _restartTick);
  }
  GameUnPause();
  ChangeBpm(settings.ContinueStartBpm, static_cast<int>(_playInfo->TargetBpm()),
            settings.ContinueChangeBpmTime);
}

// From the row that the run failed at, everything that was not hit can be hit again. So can a box before that
// row which has not run out.
void ZirizeGameMode::RestartNotes() {
  for (ZirizeNoteBase* note : _useNoteList) {
    if (note->NoteStartTick() >= _restartTick) {
      note->SetMute(false);
      const bool ranOut = note->NoteState() == ZirizeNoteBase::NoteStateType::JudgeMentOut;
      if (note->IsBlank() || ranOut) note->SetRestart();
    }
    if (note->IsWaiting() && !note->IsChartNote()) note->SetJudgeMentValid(true);
  }
  ArmFrontRow();
}

void ZirizeGameMode::GameResult() {
  if (!_playMusicInfo || MusicState() == BGMState::State_End) return;
  PlayDataManager::Instance().Ingame().InGameResult(
      {.musicIndex = _playMusicInfo->Index,
       .score = _playInfo->Score(),
       .getStar = _playInfo->GetStar(),
       .getCrown = _playInfo->GetCrown(),
       .getBonus = _bonusPoint > _playMusicInfo->BonusTiles ? 0 : _bonusPoint,
       .isTutorial = _isTutorial,
       .getBonusBoxList = _getBonusBoxList,
       .gameMode = _gameMode,
       .speedUpStep = _playInfo->SpeedUp()});
  GameEnd();
}

std::vector<PlayDataCallbackAttribute> ZirizeGameMode::PlayDataCallbacks() const {
  return {{INGAME::GAME_RESULT}, {INGAME::GAME_RESULT, Receiver<&ZirizeGameMode::RecvIngameResultData>}};
}

void ZirizeGameMode::RecvIngameResultData(const RunResult& result) {
  _resultUI->Open(_gameMode, _playInfo->SpeedUp(), result);
}

}  // namespace Melvo::Mode::Zirize
