#pragma once

#include <cstdint>
#include <string>

#include "services/push_type.h"

// The game's local reminders. Setting one again replaces it.
namespace MelvoUtility::PushUtility {

// Due `milliseconds` from now. A failure is not reported.
void SetPush(PushType push, const std::string& title, const std::string& content, std::int64_t milliseconds);
void CancelPush(PushType push);
void CancelAllPush();

}  // namespace MelvoUtility::PushUtility
