// The play controller: bonus time and bonus boxes. Neither has blank tiles, and missing one does no harm.

#include "play/field/flying_icons.h"
#include "play/run/bonus_plan.h"
#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {
namespace {

using GameModeUtility::MIDI_BEAT_TIME;

Vec3 IconStart(const ZirizeNoteBase& note) {
  constexpr Vec3 kAboveFoot{0, 1.615f, 0};
  return note.NoteGroup().WorldPosition() + kAboveFoot;
}

}  // namespace

Task ZirizeGameMode::BeginBonusTime() {
  _gameState = GameStateType::BonusTime;
  // Bonus rows count from tick 0, so the offset takes in the whole pass that ends, and the first
  // row comes a bar after it.
  _infinityLoopOffsetTick += PassEndTick(Chart().back()) + MIDI_BEAT_TIME;
  RandomChangeLine();
  _playScoreUI->StartEncoreBonusAction();

  Task announcement = HoldForAnnouncement();
  co_await announcement;
  // With the count above zero, CheckChartEnd joins the pass after bonus time to the next one
  // without a stop. EndBonusTime does not count again.
  ++_noteLoopCount;
  _bonusTimeStartSound = SoundManagerEntryExtension::TakePlay(FXSound::BonusTime_Start, 1, 1, 0, true);
}

void ZirizeGameMode::CheckBonusSkillList() {
  for (; _prevCheckBonusTileIndex < std::ssize(_bonusTimeSkillData); ++_prevCheckBonusTileIndex) {
    const ZirizeNoteInfo& row = _bonusTimeSkillData[_prevCheckBonusTileIndex];
    if (!IsDue(row)) return;
    if (const auto lane = _laneMap.GetShiftNoteLine(row.NoteLine)) {
      Spawn(_bonusNotePool, row, _prevCheckBonusTileIndex, *lane);
    }
  }
  // Reached only when all rows have spawned, as the loop returns at the first that is not due.
  if (HasPassed(PassEndTick(_bonusTimeSkillData.back()))) EndBonusTime();
}

void ZirizeGameMode::EndBonusTime() {
  StopBonusMusic();
  // Keeps bonus time to one per run: CheckChartEnd tests this flag before it starts one.
  _isValidBonusTime = false;
  _gameState = GameStateType::EndlessTile;
  // This tick is counted as the bonus rows count theirs, because the offset is still that of bonus
  // time.
  BeginNextPass(PassEndTick(_bonusTimeSkillData.back()) + MIDI_BEAT_TIME + kTicksPerRow);
  StartTask(ChangePhase());
}

void ZirizeGameMode::StopBonusMusic() {
  // The handle is cleared as it is released, so the call from OnDestroy does nothing once
  // EndBonusTime has stopped the sound.
  if (_bonusTimeStartSound) std::exchange(_bonusTimeStartSound, nullptr)->Release();
}

void ZirizeGameMode::CollectBonusPoint(const ZirizeNoteBase& note) {
  ++_bonusPoint;
  _bonusPointIcons->Launch(IconStart(note), [this] { _playScoreUI->AddBonusPoint(1, true); });
}

void ZirizeGameMode::BuildBonusBox() {
  // The last entry is the start of the chart's last note, added by BuildSkillList, and not an
  // event. It also means that the list is not empty here, where size() - 1 would wrap round.
  const auto eventTicks = std::span(_noteEventList).first(_noteEventList.size() - 1);
  PlanBonusBoxes(_bonusBoxSkillData, _jsonSkillData, eventTicks, _gameMode);
  _prevCheckBonusBoxIndex = 0;
}

// A box without a lane still counts towards the run's limit, and uses up its id.
void ZirizeGameMode::CheckBonusBoxSkillData() {
  for (; _prevCheckBonusBoxIndex < std::ssize(_bonusBoxSkillData); ++_prevCheckBonusBoxIndex) {
    const ZirizeNoteInfo& box = _bonusBoxSkillData[_prevCheckBonusBoxIndex];
    if (_bonusBoxCreateCount >= _bonusBoxCreateMaxCount || !IsDue(box)) return;
    const std::vector<int>& ids = _playMusicInfo->BonusBoxList;
    // The ids are taken in turn and then start over: with three ids, the fifth box finds a count
    // of 4 and gets ids[1]. CollectBonusBox reads the id back as the note's index.
    const int id = ids[_bonusBoxCreateCount++ % ids.size()];
    if (const auto lane = _laneMap.GetShiftNoteLine(box.NoteLine)) Spawn(_bonusBoxNotePool, box, id, *lane);
  }
}

void ZirizeGameMode::CollectBonusBox(const ZirizeNoteBase& note) {
  _getBonusBoxList.push_back(note.Index());
  _bonusBoxIcons->Launch(IconStart(note), [this] { _playScoreUI->AddBonusBox(1, true); });
}

}  // namespace Melvo::Mode::Zirize
