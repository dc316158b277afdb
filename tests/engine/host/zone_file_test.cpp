#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "engine/host/zone_file.h"
#include "engine/host/zone_rule_string.h"
#include "support/temp_folder.h"

namespace engine::zone_rules {
namespace {

using namespace std::chrono;

std::string BigEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
  return bytes;
}

// A zone file of the second version, made by hand: one hour ahead of UTC until 2000, two hours after, and
// its rule past that.
struct Crafted {
  std::string rule;
  std::uint32_t firstChanges = 1;  // the count of changes in the first header, which has no data of its own
  std::size_t firstFill = 0;       // when that count is not 1: the bytes in place of the first part's data
  std::uint32_t leaps = 0;         // the count of leap seconds in the second header
  std::size_t leapFill = 0;        // the bytes in place of their records
};

constexpr std::int64_t kChange = 946'684'800;

std::string Header(std::uint32_t changes, std::uint32_t leaps) {
  std::string header = "TZif2" + std::string(15, '\0');
  for (const std::uint32_t count : {0U, 0U, leaps, changes, 2U, 8U}) header += BigEndian(count, 4);
  return header;
}

std::string Data(int timeSize) {
  return BigEndian(kChange, timeSize) + '\1' + BigEndian(3600, 4) + '\0' + '\0' + BigEndian(7200, 4) + '\0' +
         '\4' + std::string("XST\0YST\0", 8);
}

std::string Bytes(const Crafted& crafted) {
  const std::string first = crafted.firstChanges == 1 ? Data(4) : std::string(crafted.firstFill, '\0');
  return Header(crafted.firstChanges, 0) + first + Header(1, crafted.leaps) + Data(8) +
         std::string(crafted.leapFill, '\0') + '\n' + crafted.rule + '\n';
}

// A zone file is taken whole or not at all, as the C library takes it; what the C library cannot read as
// it stands is refused.
TEST(ZoneFile, ReadsAWellMadeFileAndRefusesAFalseOne) {
  const struct {
    const char* what;
    Crafted file;
    std::optional<seconds> later;  // the offset past the last change, or none where the file is refused
  } kCases[] = {
      {"its own rule", {.rule = "YST-3"}, 3h},
      {"the furthest offset", {.rule = "YST-24:59:59"}, 24h + 59min + 59s},
      {"an offset a day and more away", {.rule = "YST-25"}, std::nullopt},
      {"an offset of 999999 hours", {.rule = "YST-999999"}, std::nullopt},
      {"an offset of 60 minutes", {.rule = "YST-1:60"}, std::nullopt},
      {"a summer offset of 999999 hours", {.rule = "YST-2YDT-999999,M3.5.0,M10.5.0"}, std::nullopt},
      // 0x33333334 changes of five bytes, and 0x15555556 leap seconds of twelve, take 2^32 bytes more than
      // the fill, with which a count in 32 bits would find the second header, or the rule, just after it.
      {"a first part that 32 bits count short",
       {.rule = "YST-3", .firstChanges = 0x33333334, .firstFill = 4 + 2 * 6 + 8},
       std::nullopt},
      {"leap seconds that 32 bits count short",
       {.rule = "YST-3", .leaps = 0x15555556, .leapFill = 8},
       std::nullopt},
  };
  const testing_support::TempFolder folder;
  for (const auto& [what, crafted, later] : kCases) {
    SCOPED_TRACE(what);
    const auto path = folder.Path() / "zone";
    std::ofstream(path, std::ios::binary) << Bytes(crafted);
    if (!later) {
      EXPECT_THROW(ZoneFile{path}, std::invalid_argument);
      continue;
    }
    std::optional<ZoneFile> zone;
    EXPECT_NO_THROW(zone.emplace(path));
    if (!zone) continue;
    EXPECT_EQ(zone->OffsetAt(kChange - 1), 1h);
    EXPECT_EQ(zone->OffsetAt(kChange + 1), *later);
  }
}

// Julian days never count 29 February, and days counted from nought do; both change at 02:00 by default.
TEST(ZoneRuleString, CountsTheDaysOfALeapYearAsItsRuleSays) {
  const auto at = [](year_month_day day, minutes time) { return (sys_days(day) + time).time_since_epoch(); };
  const struct {
    const char* rule;
    seconds moment;
    seconds offset;
  } kCases[] = {
      {"XST-2XDT,J60,J300", at(2052y / 2 / 29, 23h + 30min), 2h},
      {"XST-2XDT,J60,J300", at(2052y / 3 / 1, 30min), 3h},
      {"XST-2XDT,J60,J300", at(2052y / 10 / 26, 22h + 30min), 3h},
      {"XST-2XDT,J60,J300", at(2052y / 10 / 26, 23h + 30min), 2h},
      {"XST-2XDT,59,299", at(2052y / 2 / 28, 23h + 30min), 2h},
      {"XST-2XDT,59,299", at(2052y / 2 / 29, 30min), 3h},
  };
  for (const auto& [rule, moment, offset] : kCases) {
    EXPECT_EQ(RuleString::Parse(rule).value().OffsetAt(moment.count()), offset)
        << rule << " at " << moment.count();
  }
}

}  // namespace
}  // namespace engine::zone_rules
