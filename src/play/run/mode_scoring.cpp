// The play controller: what a judgement means, and the points, stars and crowns that follow from it.

#include <algorithm>

#include "play/field/lane_flash.h"
#include "play/run/zirize_game_mode.h"
#include "play/tiles/auto_play_utility.h"
#include "play/tiles/short_notes.h"

namespace Melvo::Mode::Zirize {

JudgeMent ZirizeGameMode::CheckJudgeMent(ZirizeNoteBase& note, bool judgementOut) {
  GameEndType failure = GameEndType::None;
  if (judgementOut) {
    if (note.IsChartNote()) {
      failure = GameEndType::JudgeMentOut;
      _playInfo->SetJudgeMentOutNoteIndex(note.Index());
      SoundManagerEntryExtension::Play(FXSound::MissNote_Out);
    }
  } else if (note.IsChartNote()) {
    HitChartNote(note);
  } else if (note.IsBlank()) {
    failure = GameEndType::MissNoteHit;
  } else if (note.NoteType() == ZirizeNoteType::Bonus) {
    CollectBonusPoint(note);
  } else if (note.NoteType() == ZirizeNoteType::BonusBox) {
    CollectBonusBox(note);
  }

  if (failure != GameEndType::None && !AutoPlayUtility::Instance().IsAutoPlay) {
    const ZirizeNoteBase* nextRow = note.IsBlank() ? FrontNote() : nullptr;
    _restartTick = (nextRow ? *nextRow : note).NoteStartTick();
    if (MusicState() == BGMState::State_Play) EndRun(failure);
    return JudgeMent::Miss;
  }

  // From now on a touch beside this row, or beside an earlier one, does no harm.
  for (ZirizeNoteBase* other : _useNoteList) {
    if (other->IsBlank() && other->NoteStartTick() <= note.NoteStartTick()) other->SetJudgeMentValid(false);
  }
  return JudgeMent::Perfect;
}

// A hold tile pays later, through DefaultJudgeMent.
void ZirizeGameMode::HitChartNote(const ZirizeNoteBase& note) {
  if (note.NoteType() == ZirizeNoteType::Tap) {
    _playInfo->AddScore(note.ScorePoint());
    for (ZirizeNoteBase* other : _useNoteList) {
      if (other->NoteType() == ZirizeNoteType::Tap) static_cast<ZirizeTapNote*>(other)->NoteHitCallback(note);
    }
  }
  CheckNextStep(note);
  _playScoreUI->SetScore(_playInfo->Score(), true);
  _playInfo->SetLastHitNoteIndex(note.Index());
}

void ZirizeGameMode::DefaultJudgeMent(const ZirizeNoteBase& note, const NoteReport& report) {
  if (report.judgement == JudgeMent::Miss) return;
  if (report.addScoreValue > 0) {
    _playInfo->AddScore(report.addScoreValue);
    _playScoreUI->SetScore(_playInfo->Score(), true);
    if (report.type == ZirizeNoteType::LongEnd) _noteScoreUI->SetNoteScore(report.addScoreValue, *report.pos);
  }
  if (report.type == ZirizeNoteType::Tap || report.type == ZirizeNoteType::LongMid) {
    _laneFlash->NoteLineUpdate(note.Lane());
  }
}

// The first hit at or after an event is a step, and so is the chart's last note.
void ZirizeGameMode::CheckNextStep(const ZirizeNoteBase& note) {
  const bool isLastNote = note.Index() == _lastNoteIndex;
  // When the chart ends on a chord, its other tiles must not take the last note's step a second time.
  const bool isAtEvent = note.BaseStartTick() >= _noteEventList[_nextStepNoteEvent] &&
                         note.BaseStartTick() < _noteEventList.back();
  if (!isLastNote && !isAtEvent) return;
  _nextStepNoteEvent = (_nextStepNoteEvent + 1) % static_cast<int>(_noteEventList.size());

  switch (_gameMode) {
    case GameModeType::SpeedUpChallengeMode:
      NextStepEventAddPoint();
      StepBackgroundAndTempo();
      break;
    case GameModeType::EndlessTileMode:
      // Events lead as far as the first crown; the other two take a whole pass each.
      if (_playInfo->GetCrown() < (isLastNote ? PlayInfo::kMaxPoints : 1)) NextStepEventAddPoint();
      // After the first pass, the phase change does this.
      if (!isLastNote || _gameState == GameStateType::EndlessTile) StepBackgroundAndTempo();
      break;
    case GameModeType::ClearMode:
      NextStepEventAddPoint();
      if (!isLastNote) NextStepEventBgChange();
      break;
    default: break;
  }
}

// Boxes and bonus tiles have indices too, but not the chart's.
ZirizeNoteBase* ZirizeGameMode::GetUseNoteInfo(int noteIndex) const {
  for (ZirizeNoteBase* note : _useNoteList) {
    if (note->IsChartNote() && note->Index() == noteIndex) return note;
  }
  return nullptr;
}

int ZirizeGameMode::GetNoteScorePoint(const ZirizeNoteInfo& noteInfo) {
  constexpr int kHoldExtra = 2;
  return noteInfo.GetSoundGroupCount() + (noteInfo.NoteType == NoteType::Long ? kHoldExtra : 0);
}

int ZirizeGameMode::GetNextStepRemaindScoreCount() const {
  if (_playInfo->GetCrown() == PlayInfo::kMaxPoints) return 0;
  const int lastHit = _playInfo->LastHitNoteIndex();
  // After the last note, the count begins with the next pass, at its first tile: an event before that tile
  // belongs to the pass that has ended.
  const bool isNextPass = lastHit >= _lastNoteIndex;
  const int fromTick = isNextPass ? std::ranges::find_if(Chart(), &ZirizeNoteInfo::IsPlayable)->StartTick
                                  : Chart()[lastHit].StartTick;
  int points = 0;
  for (int i = 0; i < std::ssize(Chart()); ++i) {
    const ZirizeNoteInfo& note = Chart()[i];
    if (note.StartTick < fromTick) continue;
    if (note.NoteType == NoteType::Event && note.StartTick >= _noteEventList[_nextStepNoteEvent]) break;
    const ZirizeNoteBase* tile = note.StartTick == fromTick ? GetUseNoteInfo(i) : nullptr;
    const bool isHit = tile && tile->NoteState() == ZirizeNoteBase::NoteStateType::Hit;
    // In the row of the last hit, a tile that has left the screen was hit too; the next pass's first row
    // may not have come yet.
    const bool isOpen = note.StartTick > fromTick || (isNextPass ? !isHit : tile && !isHit);
    if (isOpen) points += GetNoteScorePoint(note);
  }
  return points;
}

}  // namespace Melvo::Mode::Zirize
