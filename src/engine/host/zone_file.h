#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/host/zone_rule_string.h"

namespace engine::zone_rules {

// One zone of the system's zone database, read from its file: the offsets from UTC that it has had, the
// moments at which they changed, and the rule for the moments past the last of those.
class ZoneFile {
 public:
  // Throws std::invalid_argument when the file cannot be read, or is no zone file, or its rule for the times
  // past its last change is not one.
  explicit ZoneFile(const std::filesystem::path& file);

  // How far local time is ahead of UTC at that moment, in seconds since 1970.
  std::chrono::seconds OffsetAt(std::int64_t utcSeconds) const;

 private:
  std::vector<std::int64_t> changes_;
  std::vector<std::uint8_t> kindAfterChange_;
  std::vector<std::chrono::seconds> offsetOfKind_;
  std::optional<RuleString> later_;
};

}  // namespace engine::zone_rules
