#include "engine/host/zone_rules.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine::zone_rules {
namespace {

std::time_t ToTimeT(UtcTime moment) {
  return static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

std::chrono::seconds SystemOffset(std::time_t moment) {
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  return std::chrono::seconds(local.tm_gmtoff);
}

bool IsKnownZone(const std::string& zone) {
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path database = folder && *folder ? folder : "/usr/share/zoneinfo";
  std::error_code ignored;
  return !zone.empty() && !zone.starts_with('/') && zone.find("..") == std::string::npos &&
         std::filesystem::is_regular_file(database / zone, ignored);
}

}  // namespace

std::chrono::seconds UtcOffset(UtcTime moment) { return SystemOffset(ToTimeT(moment)); }

std::chrono::seconds UtcOffset(UtcTime moment, const std::string& zone) {
  if (!IsKnownZone(zone)) throw std::invalid_argument("The system has no time zone " + zone);
  // The C library reads its zone from TZ, for the whole process: it is lent to the named zone for one
  // question and given back.
  static std::mutex lent;
  const std::lock_guard lock(lent);
  const char* own = std::getenv("TZ");
  const std::optional<std::string> saved = own ? std::optional<std::string>(own) : std::nullopt;
  setenv("TZ", zone.c_str(), 1);
  tzset();
  const std::chrono::seconds offset = SystemOffset(ToTimeT(moment));
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  return offset;
}

}  // namespace engine::zone_rules
