/*
 * Writes each call down as text, returns the result set for its method, and sends messages back as
 * key, method and parameter joined by '|'. Describe stores the latest key it meets in lastKey, and
 * Answer addresses its message with it, so a call with a key must come before Answer.
 */
#include "support/recording_facade.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace testing_support {

RecordingFacade& RecordingFacade::Install() {
  const auto facade = std::make_shared<RecordingFacade>();
  engine::Runtime::Current().Provide<Zumorix::ZRFacade>(facade);
  return *facade;
}

RecordingFacade::Value RecordingFacade::Call(std::string_view method, const Arguments& arguments) {
  std::vector<std::string> described;
  for (const Value& argument : arguments) described.push_back(Describe(argument));
  // Noted before the check of `broken`, so a call that throws is recorded too.
  calls_.push_back(fmt::format("{}({})", method, fmt::join(described, ", ")));
  if (broken) throw std::runtime_error("the library is broken");
  const auto result = results.find(method);
  return result == results.end() ? Value(false) : result->second;
}

void RecordingFacade::Answer(std::string_view method, std::string_view parameter) {
  messageSent(fmt::format("{}|{}|{}", lastKey, method, parameter));
}

void RecordingFacade::Announce(std::string_view method, std::string_view parameter) {
  messageSent(fmt::format("main|{}|{}", method, parameter));
}

std::string RecordingFacade::Describe(const Value& argument) {
  const auto describe = [this]<class T>(const T& value) -> std::string {
    if constexpr (std::same_as<T, std::string>) {
      // A string of this shape counts as a handler's key. It is written as KEY, so a test can
      // compare calls without knowing it.
      const auto guid = testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
      if (!testing::Value(value, guid)) return '"' + value + '"';
      lastKey = value;
      return "KEY";
    } else if constexpr (std::is_empty_v<T>) {
      // A type without data has no value to print, so its name stands for it.
      return engine::ShortTypeName(typeid(T));
    } else {
      // A 64-bit 5 reads 5L and an int 5 reads 5, which lets a test tell the argument types apart.
      return fmt::format("{}{}", value, std::same_as<T, std::int64_t> ? "L" : "");
    }
  };
  return std::visit(describe, argument);
}

}  // namespace testing_support
