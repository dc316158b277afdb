/*
 * Holds fixed numbers of the game as compile-time constants, and one text that comes from the
 * settings at run time.
 */
#pragma once

#include <string_view>

#include "app/settings.h"

namespace MelvoUtility::ConstantUtility {

// Between the sorting orders of two stacked layers.
inline constexpr int LayerOrderDistance = 100;

// The default has to stay within the two limits that follow, as 15 does between 0 and 25.
inline constexpr int DEFAULT_CALIBRATION = 15;
inline constexpr int DEFAULT_CALIBRATION_MIN = 0;
inline constexpr int DEFAULT_CALIBRATION_MAX = 25;
inline constexpr float BLUETOOTH_CALIBRATION = 0.43f;
inline constexpr int DEFAULT_CHARACTER_INDEX = 1;
inline constexpr int BREAK_LOSE_COUNT = 3;
inline constexpr float INGAME_PAUSE_CHECK_TIME = 2.0f;
inline constexpr bool INGAME_MY_SCORE_PACKET_UPDATE = false;
inline constexpr std::string_view NETWORK_CAST_ERROR = "Null";
inline constexpr int MAX_HOME_USER_LEVEL = 3;

// A function because the settings can only be asked while the program runs.
inline const std::string& PoliciesURL() { return Settings::Instance().Text("policiesUrl"); }

}  // namespace MelvoUtility::ConstantUtility
