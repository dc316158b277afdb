#pragma once

#include <array>
#include <vector>

#include "audio/sound_manager.h"
#include "data/bus/play_data_callback.h"
#include "engine/tween/tween.h"
#include "play/clock/game_system_base.h"
#include "play/run/lane_map.h"
#include "play/run/play_info.h"
#include "play/run/zirize_game_mode_settings.h"
#include "play/tiles/zirize_note_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace Melvo::Mode::Zirize {

class FlyingIcons;
class Fretboard;
class LaneFlash;

// The play controller: one run of one song, from its loading to its result. Each topic below has a file of
// its own, mode_TOPIC.cpp.
//
// A note's chart tick becomes its play tick by two offsets: one puts the first note a short run-up from the
// start, and the other grows with every pass. So play ticks never repeat, while chart indices do.
class ZirizeGameMode : public GameSystemBase, public IPlayDataCallbackBase {
 public:
  enum class GameEndType { None = 0, GameClear = 1, MissNoteHit = 2, JudgeMentOut = 3 };
  // The first pass, bonus time, and every later pass.
  enum class GameStateType { None = 0, Normal = 1, BonusTime = 2, EndlessTile = 3 };
  // During an `Encore`, an announcement holds the clock.
  enum class GameActionTimeType { None = 0, Encore = 1 };

  Link<ZirizeGameModeSettings> _gameModeSettings;
  Link<PlayInfo> _playInfo;

  // The field.
  std::array<NoteLine, kLaneCount> _noteLines;
  Link<Node> _useNoteParent;  // of all tiles; it lies at the world's origin
  Template _startNoteTemplate, _tapNoteTemplate, _longNoteTemplate;
  Template _missNoteTemplate, _bonusNoteTemplate, _bonusBoxNoteTemplate;
  int _startNoteCreateCount = 1;
  int _tapNoteCreateCount = 15;
  int _longNoteCreateCount = 15;
  int _missNoteCreateCount = 15;
  int _bonusBoxNoteCreateCount = 3;
  int _extendCreateCount = 2;
  Link<Fretboard> _fretboard;
  Link<LaneFlash> _laneFlash;
  Link<FlyingIcons> _bonusPointIcons;
  Link<FlyingIcons> _bonusBoxIcons;
  Link<SkeletonGraphic> _startReadyAnimation;

  // The screens around it.
  Link<IPlayScoreUI> _playScoreUI;
  Link<INoteScoreUI> _noteScoreUI;
  Link<IIngameBgUI> _ingameBgUI;
  Link<IIngameMusicInfo> _musicInfoUI;
  Link<IIngameContinueUI> _continueUI;
  Link<IIngameResultUI> _resultUI;
  Link<Node> _applicationPauseUI;

  // Loads the song and places its first rows. When the song cannot be played it queues a message for the
  // player and answers false; the caller then returns to the lobby.
  TaskOf<bool> LoadGameData(int musicIndex);
  // The ready count, then play.
  Task ZirizeGameStart();
  // Pauses a running game, shows the pause panel, and winds back to a run-up before the next row.
  void ZirizeGamePause();
  // Resumes after a ready count.
  void ZirizeGameUnPause() { PlayStartReadyAnimation(true, true); }
  // The two answers to the continue offer.
  void ZirizeGameContinue();
  void GameResult();

  bool IsTutorial() const { return _isTutorial; }
  GameStateType GameState() const { return _gameState; }
  // Why the run is ending; `None` again once a continue has rewound it.
  GameEndType EndType() const { return _gameEndType; }
  int NoteLoopCount() const { return _noteLoopCount; }
  // Every tile in play, in the order they were spawned.
  const std::vector<Ref<ZirizeNoteBase>>& UseNoteList() const { return _useNoteList; }
  // The first tile of the lowest row that is still to be hit, or null.
  ZirizeNoteBase* FrontNote() const;

  std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const override;
  void RecvIngameResultData(const RunResult& result);

 private:
  // Loading.
  void Start() override { Initialize(); }
  void OnDestroy() override;
  void Initialize();
  void ClearPlayData();
  void LoadSong(int musicIndex);
  void BuildSkillList(std::string_view filePath, std::string_view assetPath, bool isResource);
  void LoadSamples();
  void CreateObject();
  void CreateNotePool(NotePool& pool, const Template& build, int count);

  // Spawning and moving.
  void Update() override;
  const std::vector<ZirizeNoteInfo>& Chart() const { return _jsonSkillData.ZirizeNoteList; }
  int GetStartTick(int skillStartTick) const;
  NoteTiming TimingOf(int playTick) const;
  bool IsDue(const ZirizeNoteInfo& note) const;
  void RandomChangeLine();
  void CheckSkillList();
  void SpawnChartNote(int index);
  ZirizeNoteBase& Spawn(NotePool& pool, const ZirizeNoteInfo& note, int noteIndex, int lane);
  void UpdateNote();
  void ArmFrontRow();
  void MoveNotes(float playTime);

  // Judgement and scoring.
  JudgeMent CheckJudgeMent(ZirizeNoteBase& note, bool judgementOut);
  void HitChartNote(const ZirizeNoteBase& note);
  void DefaultJudgeMent(const ZirizeNoteBase& note, const NoteReport& report);
  void CheckNextStep(const ZirizeNoteBase& note);
  void NextStepEventAddPoint() { _playInfo->NextStepEventPoint(1); }
  void NextStepEventBgChange() { _ingameBgUI->NextStep(/*isLoop=*/true); }
  ZirizeNoteBase* GetUseNoteInfo(int noteIndex) const;
  static int GetNoteScorePoint(const ZirizeNoteInfo& noteInfo);
  int GetNextStepRemaindScoreCount() const;

  // Tempo.
  void NextStepEventSpeedUp();
  void StepBackgroundAndTempo();
  void ChangeBpm(int curBpm, int targetBpm, float duration);
  Task _SmoothBpmChange(int curBpm, int targetBpm, float duration);
  void SetBPM(float bpm, bool isNoteUpdate, bool isChange);

  // Passes.
  void CheckChartEnd();
  bool HasPassed(int chartTick) const;
  int PassEndTick(const ZirizeNoteInfo& last) const;
  void BeginNextPass(int firstRowTick);
  Task ChangePhase();
  Task HoldForAnnouncement();

  // Bonus time and boxes.
  Task BeginBonusTime();
  void CheckBonusSkillList();
  void EndBonusTime();
  void StopBonusMusic();
  void BuildBonusBox();
  void CheckBonusBoxSkillData();
  void CollectBonusPoint(const ZirizeNoteBase& note);
  void CollectBonusBox(const ZirizeNoteBase& note);

  // The run's start, pause and end.
  void PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause);
  void EndRun(GameEndType why);
  Task ZirizeGameEnd(bool judgementOut, float gamePlayTime);
  bool CanContinue() const;
  void OfferContinue();
  Task _ZirizeGameContinue();
  void RestartNotes();
  float LineTime(int playTick) const;
  float RunUpTime(int playTick) const;
  void SlideNotesTo(float playTime, float seconds, EaseType ease);

  const MusicInfoCSVData* _playMusicInfo = nullptr;  // set only for a song that can be played
  ZirizeJsonData _jsonSkillData;
  GameModeType _gameMode = GameModeType::ClearMode;
  bool _isTutorial = false;
  GameStateType _gameState = GameStateType::Normal;
  GameEndType _gameEndType = GameEndType::None;
  GameActionTimeType _gameActionTimeType = GameActionTimeType::None;

  // The chart ticks that give a step: those of the events, then that of the last note.
  std::vector<int> _noteEventList;
  int _nextStepNoteEvent = 0;
  int _lastNoteIndex = 0;
  int _startOffsetTick = 0;
  int _infinityLoopOffsetTick = 0;
  int _noteLoopCount = 0;

  LaneMap _laneMap;
  int _prevCheckIndex = 0;  // the chart entry that spawns next
  int _lastMissNoteCreateTick = -1;
  std::vector<Ref<ZirizeNoteBase>> _useNoteList;
  NotePool _startNotePool, _tapNotePool, _longNotePool, _missNotePool, _bonusNotePool, _bonusBoxNotePool;

  int _restartTick = 0;  // the play tick of the row that a continue goes back to
  TaskHandle _bpmChangeCor;
  Tween _playStartReadyTween;

  bool _isValidBonusTime = false;  // it is still to come, or under way
  std::vector<ZirizeNoteInfo> _bonusTimeSkillData;
  int _prevCheckBonusTileIndex = 0;
  PooledAudio* _bonusTimeStartSound = nullptr;
  int _bonusPoint = 0;

  std::vector<ZirizeNoteInfo> _bonusBoxSkillData;
  int _prevCheckBonusBoxIndex = 0;
  int _bonusBoxCreateCount = 0;
  int _bonusBoxCreateMaxCount = 0;
  std::vector<int> _getBonusBoxList;
};

}  // namespace Melvo::Mode::Zirize
