#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/child.h"
#include "support/temp_folder.h"

namespace testing_support {

// A program of the build, started by the shell in `folder`, with its output caught, and told to stop when the
// object goes; killed when the test program ends. `wrapper` is a command line that runs it, such as one that
// changes the user.
class Process {
 public:
  struct End {
    int status = 0;
    std::string output;
  };

  Process(const TempFolder& folder, std::string_view command, std::string_view display = {},
          std::string_view wrapper = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  int Id() const { return child_.Id(); }
  // Whether it has ended, without waiting and without reaping it.
  bool HasEnded() const;
  // Kills it if it has not ended within `limit`, so that a program that hangs fails the test.
  End Wait(std::chrono::seconds limit = std::chrono::seconds(120));
  End Stop() { return Signal(SIGTERM); }
  // As when the terminal that started it closes.
  End HangUp() { return Signal(SIGHUP); }
  End Kill() { return Signal(SIGKILL); }
  End Signal(int number, std::chrono::seconds limit = std::chrono::seconds(120));
  // Stops it where it is, and returns once it has stopped or ended; and lets it go on.
  void Freeze() const;
  void Thaw() const;
  // Whether it has the file open, under that name, now.
  bool HasOpen(const std::filesystem::path& file) const;

 private:
  Child child_;
};

}  // namespace testing_support
