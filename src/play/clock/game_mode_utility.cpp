/*
 * Turns song time into a count of whole beat lengths passed and a phase within the current one,
 * and grades a hit by such a phase. Before the start time both are 0.
 */
#include "play/clock/game_mode_utility.h"

#include <algorithm>
#include <cmath>

namespace MelvoUtility::GameModeUtility {

float BPM2BeatTime(float bpm) {
  constexpr float kBarAtOneBpm = 4 * 60;
  // Four beats of 60 / bpm seconds each: 120 gives 2 seconds.
  return kBarAtOneBpm / bpm;
}

int GetMadiProgress(float currentTime, float startTime, float onceBeatTime) {
  return currentTime < startTime ? 0 : static_cast<int>((currentTime - startTime) / onceBeatTime);
}

float GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime) {
  return currentTime < startTime ? 0 : Mod(currentTime - startTime, onceBeatTime) / onceBeatTime;
}

// A beat of 0.3 in 4 parts is 0.05 into the second part, which gives 0.2.
float GetDivideBeat(float beat, int divideCount) { return divideCount * Mod(beat, 1.0f / divideCount); }

float Mod(float x, float y) { return std::fmod(x, y); }

float GetSinBeat(float beat) { return static_cast<float>(std::sin(beat * PI)); }

JudgeMent GetJudgement(float beat, std::span<const JudgeMentValue> value) {
  // This is 1 in the middle of the beat and falls to 0 at either end: both 0.4 and 0.6 give 0.8.
  const float closeness = std::abs((0.5f - std::abs(beat - 0.5f)) * 2);
  JudgeMent result = JudgeMent::Miss;
  for (const JudgeMentValue& grade : value) {
    const float threshold = beat < 0.5f ? grade.FrontJudgementValue : grade.BackJudgementValue;
    // The greatest grade reached wins, whatever the order of the list.
    if (threshold <= closeness) result = std::max(result, grade.Judgement);
  }
  return result;
}

}  // namespace MelvoUtility::GameModeUtility
