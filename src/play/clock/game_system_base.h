#pragma once

#include "app/common_behaviour.h"
#include "engine/audio/audio_source.h"
#include "play/clock/game_mode_utility.h"
#include "ui/event_delegate_list.h"

namespace Melvo {

// The beat clock of a rhythm mode: the tempo, the play time, and what follows from the two.
//
// The play time is the time that the song would have taken so far at its present tempo. A change of tempo
// rescales it, so that a tick's time is always the tick times DivideTickTime.
class GameSystemBase : public CommonBehaviour {
 public:
  int _divideBeatCount = 4;    // the judgement window is one such part of a bar,
  float _judgeMentRate = 1;    // scaled by this
  int _previousMadi = 1;       // the bars that a tile takes from its spawn point to the judgement line
  float _judgeMentOffset = 1;  // a tile arrives (1 - this) bars after its tick
  Ref<AudioSource> _bgm;       // stopped when the game ends
  EventDelegateList _musicStart;
  EventDelegateList _musicEnd;
  EventDelegateList _changeMadi;

  float CurrentTime() const { return static_cast<float>(_currentTime - _changeBpmPlayTimeOffset); }
  float ChangeBpmPlayTimeOffset() const { return static_cast<float>(_changeBpmPlayTimeOffset); }
  void SetChangeBpmPlayTimeOffset(float offset) { _changeBpmPlayTimeOffset = offset; }
  BGMState MusicState() const { return _musicState; }

  float BPM() const { return _bpm; }
  float OnceBeatTime() const { return _onceBeatTime; }
  float DivideOnceBeatTime() const { return _divideOnceBeatTime; }
  float DivideTickTime() const { return _divideTickTime; }
  // The length of a tile's window, and the time from its spawn to the window's opening.
  float JudgeMentTime() const { return _judgeMentTime; }
  float JudgeMentDelayTime() const { return _judgeMentDelayTime; }

  // Bars and beats are counted on the raw clock, which a change of tempo leaves alone.
  int CurrentMadi() const { return _madi; }
  float CurrentBeat() const { return _beat; }
  float CurrentQuarterBeat() const { return _divideBeat; }

  float GetTickToTime(int tick) const;
  // When a tile spawns that is to meet the line at `time`.
  float GetStartTime(float time) const;

 protected:
  // With `isChange` the song stays at its tick; without, the play time becomes the raw clock's.
  void SetBPM(float bpm, bool isChange);
  void SetMusicState(BGMState state);
  void SetCurrentTime(float time) { _currentTime = _changeBpmPlayTimeOffset + time; }
  // Advances the clock by one frame.
  void CalculateCurrentTimeInfo();
  // Advances the raw clock alone, and reads it `offset` bars ahead.
  float GetCurrentTime(float offset);
  void InitializeDefaultInfo();

  virtual void GameStart();
  virtual void GamePause() { SetMusicState(BGMState::State_Stop); }
  virtual void GameUnPause() { SetMusicState(BGMState::State_Play); }
  virtual void GameMusicEnd() {}
  virtual void GameEnd();
  virtual void ChangeMadi(int /*currentMadi*/) { _changeMadi.Execute(); }

  Event<float /*bpm*/, bool /*isChange*/> _bpmChangeCallback;
  Event<BGMState> _gameStateChangeCallback;

 private:
  void UpdateBPM();
  void ResetPosition();

  BGMState _musicState = BGMState::State_None;
  float _bpm = 0;
  // Doubles, since they sum up the frames of a whole run.
  double _currentTime = 0;
  double _changeBpmPlayTimeOffset = 0;
  float _onceBeatTime = 0;
  float _divideOnceBeatTime = 0;
  float _divideTickTime = 0;
  float _judgeMentTime = 0;
  float _judgeMentDelayTime = 0;
  float _beat = 0;
  float _divideBeat = 0;
  int _madi = 0;
  int _prevMadi = 0;  // the highest bar that was announced
};

}  // namespace Melvo
