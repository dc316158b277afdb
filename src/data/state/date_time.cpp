/*
 * Keeps times as 100 ns steps and converts them to and from the packed form of the save file. A
 * local time holds its universal instant, and the host's offset enters in ClockReading, which
 * subtraction, and through it every comparison, relies on.
 */
#include "data/state/date_time.h"

#include <algorithm>

#include "app/prelude.h"
#include "engine/host/host.h"

namespace Melvo {
namespace {

constexpr TimeSpan kYearOneTo1970 = std::chrono::days{719'162};
constexpr int kKindShift = 62;
constexpr std::uint64_t kStepsMask = (std::uint64_t{1} << kKindShift) - 1;

}  // namespace

DateTime DateTime::Now() {
  DateTime now;
  now.kind_ = Kind::Local;
  now.sinceYearOne_ = kYearOneTo1970 + application::UtcNow().time_since_epoch();
  return now;
}

DateTime DateTime::FromPacked(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  DateTime time;
  time.kind_ = std::min(static_cast<Kind>(bits >> kKindShift), Kind::Local);  // Both bits set is local too.
  time.sinceYearOne_ = TimeSpan(bits & kStepsMask);
  return time;
}

std::int64_t DateTime::Packed() const {
  // The mask keeps a count that is below zero or needs more than 62 bits out of the kind's two
  // bits.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift |
                                   (sinceYearOne_.count() & kStepsMask));
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime later = *this;
  later.sinceYearOne_ += span;
  return later;
}

TimeSpan DateTime::operator-(const DateTime& other) const { return ClockReading() - other.ClockReading(); }

TimeSpan DateTime::ClockReading() const {
  // The offset is the present one, whatever date is stored, so between two local times it cancels
  // out.
  return kind_ == Kind::Local ? sinceYearOne_ + Runtime::Current().GetHost().UtcOffset(application::UtcNow())
                              : sinceYearOne_;
}

}  // namespace Melvo
