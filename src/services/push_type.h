#pragma once

namespace MelvoUtility {

// The game's local reminders. The number is the alarm's id.
enum class PushType { None = 0, Softlaunching = 1, Softlaunching2 = 2, Max = 3 };

}  // namespace MelvoUtility
