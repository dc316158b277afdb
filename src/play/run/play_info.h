#pragma once

#include "app/common_behaviour.h"
#include "data/state/music_info_data.h"
#include "play/play_screens.h"

namespace Melvo {

struct MusicInfoCSVData;

// The figures of one run. The play controller makes every change.
class PlayInfo : public CommonBehaviour {
 public:
  static constexpr int kMaxPoints = GameData::kMaxPoints;

  Link<IPlayScoreUI> _playScoreUI;

  const MusicInfoCSVData* MusicInfo() const { return _musicInfo; }
  float StartBpm() const { return _startBpm; }
  // Where the latest tempo step is heading.
  float TargetBpm() const { return _targetBpm; }
  int Score() const { return _run.score; }
  int GetStar() const { return _run.star; }
  int GetCrown() const { return _run.crown; }
  // The steps of the speed-up challenge.
  int SpeedUp() const { return _run.speedUp; }
  // The tempo steps taken, and those among them at or above the inflection tempo.
  int BpmChangeStep() const { return _run.bpmChangeStep; }
  int InflectStepBpmChange() const { return _run.inflectStepBpmChange; }
  int LastHitNoteIndex() const { return _run.lastHitNoteIndex; }
  int JudgeMentOutNoteIndex() const { return _run.judgeMentOutNoteIndex; }
  int ContinueCount() const { return _run.continueCount; }

  // The song and its tempos stay.
  void InitializePlayInfo() { _run = {}; }
  // An unknown song changes nothing.
  void SetMusicInfo(int musicIndex);
  // Awards the next stars, or after three of them crowns, and shows that.
  void NextStepEventPoint(int addPoint);
  // Works out the next target tempo.
  void NextStepEventSpeedUp();

  void SetScore(int score) { _run.score = score; }
  void AddScore(int addScore) { _run.score += addScore; }
  void SetSpeedUp(int value) { _run.speedUp = value; }
  void AddSpeedUp(int addValue) { _run.speedUp += addValue; }
  void SetBpmChange(int value) { _run.bpmChangeStep = value; }
  void SetInflectStepBpmChange(int addValue) { _run.inflectStepBpmChange += addValue; }
  void SetLastHitNoteIndex(int noteIndex) { _run.lastHitNoteIndex = noteIndex; }
  void SetJudgeMentOutNoteIndex(int noteIndex) { _run.judgeMentOutNoteIndex = noteIndex; }
  void AddContinueCount() { ++_run.continueCount; }
  void ClearContinueCount() { _run.continueCount = 0; }

 private:
  struct Figures {
    int score = 0;
    int star = 0;
    int crown = 0;
    int speedUp = 0;
    int bpmChangeStep = 0;
    int inflectStepBpmChange = 0;
    int lastHitNoteIndex = 0;
    int judgeMentOutNoteIndex = 0;
    int continueCount = 0;
  };

  const MusicInfoCSVData* _musicInfo = nullptr;
  float _startBpm = 0;
  float _targetBpm = 0;
  Figures _run;
};

}  // namespace Melvo
