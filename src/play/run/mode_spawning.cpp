// The play controller: the frame's step, which spawns the due rows and moves every tile.

#include "app/game_manager.h"
#include "play/field/fretboard.h"
#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {

// Does nothing while the game is paused or the music is not playing. Spawning comes before
// UpdateNote, so a tile spawned in this frame is also armed and moved in it.
void ZirizeGameMode::Update() {
  if (GameManager::Instance().IsPause() || MusicState() != BGMState::State_Play) return;
  CalculateCurrentTimeInfo();
  if (_gameState == GameStateType::BonusTime) {
    CheckBonusSkillList();
  } else {
    CheckSkillList();
    CheckBonusBoxSkillData();
  }
  UpdateNote();
}

// A chart tick of 960 with a start offset of 240 and a loop offset of 3840 becomes play tick 960 +
// 3840 - 240 = 4560.
int ZirizeGameMode::GetStartTick(int skillStartTick) const {
  return skillStartTick + _infinityLoopOffsetTick - _startOffsetTick;
}

NoteTiming ZirizeGameMode::TimingOf(int playTick) const {
  return {GetStartTime(GetTickToTime(playTick)), DivideTickTime(), JudgeMentDelayTime(), JudgeMentTime()};
}

bool ZirizeGameMode::IsDue(const ZirizeNoteInfo& note) const {
  return CurrentTime() >= TimingOf(GetStartTick(note.StartTick)).startTime;
}

// Tiles that are in play keep their lanes.
void ZirizeGameMode::RandomChangeLine() { _laneMap = LaneMap::Draw(_playMusicInfo->MirrorOption); }

// The index lives on between frames, and the loop stops at the first entry that is not yet due.
// The chart must therefore be in order of StartTick, or an early note would wait behind a later
// one. The end of the chart is looked at only once no entry is left to spawn.
void ZirizeGameMode::CheckSkillList() {
  for (; _prevCheckIndex < std::ssize(Chart()); ++_prevCheckIndex) {
    if (!IsDue(Chart()[_prevCheckIndex])) return;
    SpawnChartNote(_prevCheckIndex);
  }
  CheckChartEnd();
}

void ZirizeGameMode::SpawnChartNote(int index) {
  const ZirizeNoteInfo& note = Chart()[index];
  const auto lane = _laneMap.GetShiftNoteLine(note.NoteLine);
  // A note left out here still counts as handled, since the caller's index moves on, and it gets
  // no blank tiles of its own.
  if (!note.IsPlayable() || !lane) return;
  const int playTick =
      Spawn(note.NoteType == NoteType::Long ? _longNotePool : _tapNotePool, note, index, *lane)
          .NoteStartTick();

  // One blank tile on every lane, and a chord gets them once.
  if (playTick <= _lastMissNoteCreateTick) return;
  // Relies on play ticks that never fall. The second note of a chord at tick 960 finds 960 here
  // and returns above; a first row at tick 0 still gets its blanks because the field begins at -1.
  _lastMissNoteCreateTick = playTick;
  for (int blankLane = 0; blankLane < kLaneCount; ++blankLane) {
    Spawn(_missNotePool, note, kBlankNoteIndex, blankLane);
  }
}

ZirizeNoteBase& ZirizeGameMode::Spawn(NotePool& pool, const ZirizeNoteInfo& note, int noteIndex, int lane) {
  ZirizeNoteBase& tile = *pool.Take().Value();
  const int playTick = GetStartTick(note.StartTick);
  tile.StartNote({.noteIndex = noteIndex,
                  .baseStartTick = note.StartTick,
                  .baseEndTick = note.EndTick,
                  .noteStartTick = playTick,
                  .lane = lane,
                  .startPos = _noteLines[lane]._startObject->WorldPosition(),
                  .endPos = _noteLines[lane]._endObject->WorldPosition(),
                  .soundList = note.SoundInfoList,
                  .scorePoint = tile.IsChartNote() ? GetNoteScorePoint(note) : 0},
                 TimingOf(playTick));
  // The chart's own tiles wait for their turn; all others can be touched at once.
  tile.SetJudgeMentValid(!tile.IsChartNote());
  // Appending keeps the list in spawn order, which FrontNote needs to find the lowest row.
  return *_useNoteList.emplace_back(tile);
}

void ZirizeGameMode::UpdateNote() {
  for (Ref<ZirizeNoteBase>& note : _useNoteList) {
    // The entry is nulled as its tile is released, and the nulls are erased before ArmFrontRow,
    // which follows every pointer in the list.
    if (note->IsNoteEnd()) std::exchange(note, nullptr)->ReleaseWrapper();
  }
  std::erase_if(_useNoteList, [](const ZirizeNoteBase* note) { return !note; });
  ArmFrontRow();
  MoveNotes(CurrentTime());
}

ZirizeNoteBase* ZirizeGameMode::FrontNote() const {
  for (ZirizeNoteBase* note : _useNoteList) {
    if (note->IsChartNote() && note->IsWaiting()) return note;
  }
  return nullptr;
}

// Arms the whole chord at once. With waiting chart tiles at ticks 480, 480 and 960, the first two
// become valid, and the third has to wait until neither of them is waiting any more.
void ZirizeGameMode::ArmFrontRow() {
  const ZirizeNoteBase* front = FrontNote();
  if (!front) return;
  for (ZirizeNoteBase* note : _useNoteList) {
    if (note->IsChartNote() && note->IsWaiting() && note->NoteStartTick() <= front->NoteStartTick()) {
      note->SetJudgeMentValid(true);
    }
  }
}

// A tile whose window has closed judges itself in here.
void ZirizeGameMode::MoveNotes(float playTime) {
  // The fretboard scrolls in rows: at 0.5 seconds a row, a play time of 3 seconds is row 6.
  _fretboard->ScrollTo(playTime / GetTickToTime(kTicksPerRow));
  for (ZirizeNoteBase* note : _useNoteList) note->UpdateMove(playTime, TimingOf(note->NoteStartTick()));
}

}  // namespace Melvo::Mode::Zirize
