#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace MIDI {

// An argument that a MIDI operation refuses.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(std::string_view paramName, const std::string& message)
      : std::invalid_argument(message), ParamName(paramName) {}

  std::string ParamName;
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  ArgumentOutOfRangeError(std::string_view paramName, int actualValue, const std::string& message)
      : ArgumentError(paramName, message), ActualValue(actualValue) {}

  int ActualValue;
};

// A file that cannot be opened, ends early or holds a number that cannot be right.
class MidiFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Answers a value from 0 to `max`, and throws for any other.
inline int RequireRange(int value, int max, std::string_view paramName, const char* message) {
  if (value < 0 || value > max) throw ArgumentOutOfRangeError(paramName, value, message);
  return value;
}

}  // namespace MIDI
