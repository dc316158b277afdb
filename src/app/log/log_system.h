#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "app/log/ustring.h"

namespace Melvo {

// A text file of time-stamped lines. They are sure to be on disk only after End.
class LogSystem {
 public:
  static LogSystem& Instance();

  LogSystem() = default;
  explicit LogSystem(std::string_view fileName, const std::filesystem::path& fullPath = {});

  // Opens a file to append to, in the folder `fullPath` or else in "Log" of the data folder. A failure is
  // written to the console.
  void Begin(std::string_view fileName, const std::filesystem::path& fullPath = {});
  void End();

  // One line; without an open file it goes to "Log.txt". A line beyond the capacity throws, and is not
  // written.
  template <class Message>
  void Log(const Message& message) {
    Log("{0}", message);
  }
  template <class... Rest>
  void Log(std::string_view format, const UString::Argument& first, const Rest&... rest) {
    const UString::Argument args[] = {first, rest...};
    WriteLine(format, args);
  }

 private:
  static constexpr int kLineCapacity = 64'000;

  void WriteLine(std::string_view format, std::span<const UString::Argument> args);
  void AppendTimeStamp();

  std::ofstream _output;
  UString _msg{kLineCapacity};
};

}  // namespace Melvo
