/*
 * Turns a game mode into the text used in analytics.
 */
#pragma once

#include <string>

#include "app/enums.h"

namespace MelvoUtility {

// A mode as analytics events name it.
inline std::string GameModeName(GameModeType mode) {
  switch (mode) {
    case GameModeType::None: return "None";
    case GameModeType::Practice: return "Practice";
    case GameModeType::SpeedUpChallengeMode: return "SpeedUpChallengeMode";
    case GameModeType::ClearMode: return "ClearMode";
    case GameModeType::EndlessTileMode: return "EndlessTileMode";
  }
  // A value with no case above is still reported, as its decimal number: 42 would give "42".
  return std::to_string(static_cast<int>(mode));
}

}  // namespace MelvoUtility
