#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

// Wall time, counted from 1970 in steps of 100 ns.
using WallDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<WallDuration>;
using LocalTime = std::chrono::local_time<WallDuration>;

// What the game may ask of the device it runs on.
namespace application {

const std::string& Version();
const std::filesystem::path& DataDir();
Int2 ScreenSize();
float ScreenDpi();
// A two-letter code, like "ko".
std::string SystemLanguage();
Reachability InternetReachability();
std::int64_t FreeSpaceMegabytes();
UtcTime UtcNow();
LocalTime LocalNow();
// By the rules of the device's zone for that moment, which may have another offset than now. A local time
// that the clock skips when it goes forward is read with the offset before the change, and one that it shows
// twice when it goes back is the first of the two.
LocalTime ToLocal(UtcTime moment);
UtcTime ToUtc(LocalTime local);
// Seconds since the game started, by a clock that never pauses.
double RealTime();

void OpenUrl(std::string_view url);
void Quit();

}  // namespace application
}  // namespace engine
