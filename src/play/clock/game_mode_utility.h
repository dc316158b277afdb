#pragma once

#include <numbers>
#include <span>

#include "play/chart/chart.h"

namespace MelvoUtility {

enum class BGMState { State_None = 0, State_Play = 1, State_Stop = 2, State_End = 3 };

// The guitar mode grades only Miss and Perfect.
enum class JudgeMent { Invalid = -1, Miss = 0, Good = 1, Great = 2, Perfect = 3, Max = 4 };

// How near the middle of the bar a grade begins: from 0 at the bar's ends to 1 at its middle.
struct JudgeMentValue {
  JudgeMent Judgement = JudgeMent::Miss;
  float FrontJudgementValue = 0;
  float BackJudgementValue = 0;
};

// The formulas of musical time. A "madi" is a bar, and a "beat" the position inside it, from 0 to below 1.
namespace GameModeUtility {

inline constexpr int MIDI_BEAT_TIME = 4 * Melvo::kTicksPerBeat;  // the ticks of a bar
inline constexpr int MIDI_DIVIDE_BEAT_TIME = Melvo::kTicksPerRow;
inline constexpr int MIDI_BEAT_DIVIDE_COUNT = 16;
inline constexpr double PI = std::numbers::pi;
inline constexpr double HALF_PI = PI / 2;

// The seconds of a bar.
float BPM2BeatTime(float bpm);
int GetMadiProgress(float currentTime, float startTime, float onceBeatTime);
float GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime);
// The position inside the current one of `divideCount` parts of the bar.
float GetDivideBeat(float beat, int divideCount);
float Mod(float x, float y);
float GetSinBeat(float beat);
// The highest grade whose threshold the beat reaches.
JudgeMent GetJudgement(float beat, std::span<const JudgeMentValue> value);

}  // namespace GameModeUtility
}  // namespace MelvoUtility
