/*
 * A raw clock sums up the frames, and the play time is that clock minus an offset. Bars and beats
 * are derived from the raw clock as it advances, while a new tempo moves only the offset and then
 * works out again the lengths that hang on it. Start and end both go through the music state,
 * which tells the listeners.
 */
#include "play/clock/game_system_base.h"

namespace Melvo {

using namespace GameModeUtility;

float GameSystemBase::GetTickToTime(int tick) const {
  // By way of bars, so that a whole bar of ticks is exactly one bar of time.
  return static_cast<float>(static_cast<double>(tick) / MIDI_BEAT_TIME * _onceBeatTime);
}

float GameSystemBase::GetStartTime(float time) const {
  return time - _onceBeatTime * _previousMadi + _onceBeatTime * (1 - _judgeMentOffset);
}

void GameSystemBase::SetBPM(float bpm, bool isChange) {
  if (bpm == _bpm) return;
  // From 120 to 240 at 10 seconds with no offset, the play time becomes 10 * 120 / 240 = 5, and so
  // does the offset: bars are half as long, so the tick stays.
  const double playTime = _currentTime - _changeBpmPlayTimeOffset;
  _changeBpmPlayTimeOffset = isChange ? _currentTime - playTime * _bpm / bpm : 0;
  _bpm = bpm;
  UpdateBPM();
  _bpmChangeCallback(bpm, isChange);
}

void GameSystemBase::UpdateBPM() {
  _onceBeatTime = BPM2BeatTime(_bpm);
  _divideOnceBeatTime = _onceBeatTime / _divideBeatCount;
  _judgeMentTime = _divideOnceBeatTime * _judgeMentRate;
  // With a bar of 2 seconds and the default settings, the window lasts 0.5 seconds and opens 2 -
  // 0.25 = 1.75 seconds after the spawn.
  _judgeMentDelayTime = _onceBeatTime * _previousMadi - _judgeMentTime / 2;
  _divideTickTime = _onceBeatTime / MIDI_BEAT_TIME;
}

void GameSystemBase::SetMusicState(BGMState state) {
  if (std::exchange(_musicState, state) == state) return;
  if (state == BGMState::State_End) {
    _musicEnd.Execute();
    GameMusicEnd();
  } else if (state == BGMState::State_Play) {
    _musicStart.Execute();
  }
  _gameStateChangeCallback(state);
}

void GameSystemBase::CalculateCurrentTimeInfo() {
  _currentTime = std::max(0.0, _currentTime + Time().SmoothDelta());
  const auto rawTime = static_cast<float>(_currentTime);
  _madi = GetMadiProgress(rawTime, 0, _onceBeatTime);
  _beat = GetCompactCheckBeat(rawTime, 0, _onceBeatTime);
  _divideBeat = GetDivideBeat(_beat, _divideBeatCount);
  // A frame that skips bars announces only the last one.
  if (_prevMadi < _madi) {
    _prevMadi = _madi;
    ChangeMadi(_madi);
  }
}

float GameSystemBase::GetCurrentTime(float offset) {
  _currentTime += Time().SmoothDelta();
  return std::max(0.0f, static_cast<float>(_currentTime) + _onceBeatTime * offset);
}

void GameSystemBase::InitializeDefaultInfo() {
  _musicState = BGMState::State_None;
  ResetPosition();
}

void GameSystemBase::ResetPosition() {
  _currentTime = 0;
  _madi = _prevMadi = 0;
  _beat = 0;
}

void GameSystemBase::GameStart() {
  _currentTime = _changeBpmPlayTimeOffset = 0;
  SetMusicState(BGMState::State_Play);
}

void GameSystemBase::GameEnd() {
  if (_bgm && _bgm->IsPlaying()) _bgm->Stop();
  ResetPosition();
  SetMusicState(BGMState::State_End);
}

}  // namespace Melvo
