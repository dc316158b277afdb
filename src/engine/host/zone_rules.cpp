/*
 * Finds the offset of local time from UTC, for the system's own zone through localtime_r and for a
 * named zone through its file in the zone database. Files once read are shared through a map
 * behind a mutex.
 */
#include "engine/host/zone_rules.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/host/zone_file.h"

namespace engine::zone_rules {
namespace {

std::time_t ToTimeT(UtcTime moment) {
  // Rounded down, so that half a second before 1970 gives -1, not 0.
  return static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

std::chrono::seconds SystemOffset(std::time_t moment) {
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  return std::chrono::seconds(local.tm_gmtoff);
}

std::filesystem::path ZoneFilePath(const std::string& zone) {
  const char* folder = std::getenv("TZDIR");
  const std::filesystem::path database = folder && *folder ? folder : "/usr/share/zoneinfo";
  std::error_code ignored;
  // An absolute name would replace the database folder in the joined path, and two dots could lead
  // out of it.
  const bool known = !zone.empty() && !zone.starts_with('/') && zone.find("..") == std::string::npos &&
                     std::filesystem::is_regular_file(database / zone, ignored);
  if (!known) throw std::invalid_argument("The system has no time zone " + zone);
  return database / zone;
}

// Each zone is read once. Any thread may ask.
std::shared_ptr<const ZoneFile> Zone(const std::string& zone) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const ZoneFile>, std::less<>> read;
  const std::filesystem::path file = ZoneFilePath(zone);
  const std::lock_guard lock(guard);
  auto& held = read[zone];
  // If reading throws, the entry stays null and the next call tries again.
  if (!held) held = std::make_shared<const ZoneFile>(file);
  return held;
}

}  // namespace

std::chrono::seconds UtcOffset(UtcTime moment) { return SystemOffset(ToTimeT(moment)); }

// The zone's own file is read, so that the process's zone and its environment, which other threads read,
// are never touched.
std::chrono::seconds UtcOffset(UtcTime moment, const std::string& zone) {
  return Zone(zone)->OffsetAt(std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

}  // namespace engine::zone_rules
