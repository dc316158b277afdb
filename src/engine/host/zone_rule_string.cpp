#include "engine/host/zone_rule_string.h"

#include <cctype>

namespace engine::zone_rules {
namespace {

using namespace std::chrono;

// Reads what it can from the front of the text, and leaves the rest.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }
  bool Take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  bool Next(char c) const { return !text_.empty() && text_.front() == c; }

  std::optional<int> Number() {
    std::size_t digits = 0;
    while (digits < text_.size() && digits < 6 && std::isdigit(static_cast<unsigned char>(text_[digits]))) {
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    int value = 0;
    for (const char c : text_.substr(0, digits)) value = value * 10 + (c - '0');
    text_.remove_prefix(digits);
    return value;
  }

  // Three letters or more, or anything between < and >.
  bool Name() {
    if (Take('<')) {
      const std::size_t end = text_.find('>');
      if (end == std::string_view::npos) return false;
      text_.remove_prefix(end + 1);
      return true;
    }
    std::size_t letters = 0;
    while (letters < text_.size() && std::isalpha(static_cast<unsigned char>(text_[letters]))) ++letters;
    text_.remove_prefix(letters);
    return letters >= 3;
  }

  // [+-]hh[:mm[:ss]], the time of day of a change, which may run into the days either side.
  std::optional<seconds> Time() { return Clock(kAny, kAny); }

  // [+-]hh[:mm[:ss]] from UTC: never more than 24 hours, nor 59 minutes or seconds, as the C library reads
  // none further and no zone is that far.
  std::optional<seconds> Offset() { return Clock(24, 59); }

  std::optional<RuleString::Change> Change() {
    using Kind = RuleString::Change::Kind;
    RuleString::Change change;
    if (Take('M')) {
      change.kind = Kind::WeekdayOfMonth;
      constexpr int kNone = -1;
      change.month = Number().value_or(kNone);
      change.week = Take('.') ? Number().value_or(kNone) : kNone;
      change.day = Take('.') ? Number().value_or(kNone) : kNone;
      const bool valid = change.month >= 1 && change.month <= 12 && change.week >= 1 && change.week <= 5 &&
                         change.day >= 0 && change.day <= 6;
      if (!valid) return std::nullopt;
    } else {
      change.kind = Take('J') ? Kind::Julian : Kind::ZeroBased;
      const auto day = Number();
      const int first = change.kind == Kind::Julian ? 1 : 0;
      if (!day || *day < first || *day > 365) return std::nullopt;
      change.day = *day;
    }
    if (Take('/')) {
      const auto at = Time();
      if (!at) return std::nullopt;
      change.at = *at;
    }
    return change;
  }

 private:
  static constexpr int kAny = 999'999;

  std::optional<seconds> Clock(int mostHours, int mostOfTheRest) {
    const bool negative = Take('-');
    if (!negative) Take('+');
    seconds total{0};
    for (const auto unit : {seconds(hours(1)), seconds(minutes(1)), seconds(1)}) {
      if (unit != hours(1) && !Take(':')) break;
      const std::optional<int> count = Number();
      if (!count || *count > (unit == hours(1) ? mostHours : mostOfTheRest)) return std::nullopt;
      total += *count * unit;
    }
    return negative ? -total : total;
  }

  std::string_view text_;
};

sys_days DayOf(const RuleString::Change& change, year in) {
  using Kind = RuleString::Change::Kind;
  const sys_days newYear = in / January / 1;
  switch (change.kind) {
    case Kind::Julian: return newYear + days(change.day - 1 + (in.is_leap() && change.day >= 60));
    case Kind::ZeroBased: return newYear + days(change.day);
    case Kind::WeekdayOfMonth: break;
  }
  const year_month month = in / change.month;
  const weekday wanted{static_cast<unsigned>(change.day)};
  sys_days day = sys_days(month / 1) + (wanted - weekday(sys_days(month / 1))) + weeks(change.week - 1);
  // The fifth week stands for the last.
  while (year_month_day(day).month() != month.month()) day -= weeks(1);
  return day;
}

}  // namespace

std::optional<RuleString> RuleString::Parse(std::string_view text) {
  Reader reader(text);
  RuleString rule;
  // The text gives the offsets as west of Greenwich; this gives them as ahead of UTC.
  const auto standard = reader.Name() ? reader.Offset() : std::nullopt;
  if (!standard) return std::nullopt;
  rule.standard_ = -*standard;
  if (reader.AtEnd()) return rule;

  if (!reader.Name()) return std::nullopt;
  rule.summer_ = rule.standard_ + hours(1);
  if (!reader.Next(',')) {
    const auto summer = reader.Offset();
    if (!summer) return std::nullopt;
    rule.summer_ = -*summer;
  }
  // Without its days, the rule is one that no zone file writes.
  const auto toSummer = reader.Take(',') ? reader.Change() : std::nullopt;
  const auto toStandard = reader.Take(',') ? reader.Change() : std::nullopt;
  if (!toSummer || !toStandard || !reader.AtEnd()) return std::nullopt;
  rule.toSummer_ = *toSummer;
  rule.toStandard_ = *toStandard;
  return rule;
}

std::int64_t RuleString::InYear(const Change& change, int year, seconds offsetBefore) {
  const seconds local = sys_days(DayOf(change, std::chrono::year(year))).time_since_epoch() + change.at;
  return (local - offsetBefore).count();
}

seconds RuleString::OffsetAt(std::int64_t utcSeconds) const {
  if (!summer_) return standard_;
  const sys_seconds standardTime{seconds(utcSeconds) + standard_};
  const int year = static_cast<int>(year_month_day(floor<days>(standardTime)).year());
  const std::int64_t start = InYear(toSummer_, year, standard_);
  const std::int64_t end = InYear(toStandard_, year, *summer_);
  // South of the equator, summer spans the turn of the year.
  const bool inSummer =
      start < end ? start <= utcSeconds && utcSeconds < end : utcSeconds < end || utcSeconds >= start;
  return inSummer ? *summer_ : standard_;
}

}  // namespace engine::zone_rules
