#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The rule that a zone file gives, as a line of text such as "CET-1CEST,M3.5.0,M10.5.0/3", for the times
// past its last listed change: a standard offset, and maybe a summer offset with the two days of the year
// on which the clocks change.
namespace engine::zone_rules {

class RuleString {
 public:
  // None for text that is not such a rule, or puts local time more than 24:59:59 from UTC.
  static std::optional<RuleString> Parse(std::string_view text);

  // How far local time is ahead of UTC at that moment, in seconds since 1970.
  std::chrono::seconds OffsetAt(std::int64_t utcSeconds) const;

  // A day of the year on which the clocks change, and the local time of day at which they do.
  struct Change {
    enum class Kind { Julian, ZeroBased, WeekdayOfMonth } kind = Kind::WeekdayOfMonth;
    int day = 0;  // Julian 1..365 never counting 29 February; ZeroBased 0..365; or the weekday, Sunday 0
    int month = 0, week = 0;  // WeekdayOfMonth: the month 1..12, and week 1..5, where 5 is the last
    std::chrono::seconds at = std::chrono::hours(2);
  };

 private:
  // The change in that year, as seconds since 1970 in UTC, by the offset in force just before it.
  static std::int64_t InYear(const Change& change, int year, std::chrono::seconds offsetBefore);

  std::chrono::seconds standard_{0};
  std::optional<std::chrono::seconds> summer_;
  Change toSummer_, toStandard_;
};

}  // namespace engine::zone_rules
