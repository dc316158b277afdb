#pragma once

#include <chrono>
#include <string>

#include "engine/core/application.h"

// The system's rules for local time: its zone database, and its own zone or the one that TZ names.
namespace engine::zone_rules {

// The offset of local time from UTC in force at that moment, in the system's zone.
std::chrono::seconds UtcOffset(UtcTime moment);
// The same in the zone of that name, such as "Europe/Berlin". Throws std::invalid_argument when the system
// has no such zone.
std::chrono::seconds UtcOffset(UtcTime moment, const std::string& zone);

}  // namespace engine::zone_rules
