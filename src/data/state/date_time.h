#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Melvo {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A date and time in steps of 100 ns since 0001-01-01, which is also its default.
class DateTime {
 public:
  // The local time, by the engine's wall clock.
  static DateTime Now();

  // The form in the save file: the steps in the low 62 bits, the kind in the top two.
  static DateTime FromPacked(std::int64_t packed);
  std::int64_t Packed() const;

  DateTime operator+(TimeSpan span) const;
  // Times of different kinds are compared by what their clocks read.
  TimeSpan operator-(const DateTime& other) const;
  std::strong_ordering operator<=>(const DateTime& other) const { return (*this - other).count() <=> 0; }
  bool operator==(const DateTime& other) const { return (*this <=> other) == 0; }

 private:
  enum class Kind { Unzoned = 0, Universal = 1, Local = 2 };

  TimeSpan ClockReading() const;

  Kind kind_ = Kind::Unzoned;
  // A local time keeps its universal instant, so that a change to summer time does not disturb a countdown.
  TimeSpan sinceYearOne_{0};
};

}  // namespace Melvo
