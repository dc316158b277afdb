#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

// The lines that the game writes for its developers. Main thread only.
namespace engine::console {

enum class Level { Info, Warning, Error, Exception };

// Goes to the runtime's `consoleLine` event, and to the standard error stream from its `echoLevel` up, there
// as OneLine gives it.
void Write(Level level, std::string_view line);

// The text as one line that a terminal shows as it stands, whatever the text came from: a line break becomes
// a blank, and any other control character, or a byte that is not UTF-8, is written as \xHH.
std::string OneLine(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(std::exception_ptr error);

// Runs `work`; what it throws is logged and goes no further.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (...) {
    Exception(std::current_exception());
  }
}

}  // namespace engine::console
