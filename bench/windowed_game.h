#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bench {

// A program started by the shell, which stops it when it goes.
class Program {
 public:
  explicit Program(const std::string& command);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  int Id() const { return id_; }
  FILE* Output() const { return output_; }

 private:
  FILE* output_;
  int id_ = 0;
};

// Waits in real time, for another process.
bool Within(std::chrono::steady_clock::duration time, const std::function<bool()>& done);

// The game itself, `build/bin/zirize` with a data folder of its own, in a window of `size` on an X server of
// its own, with SDL's audio driver of that name: "disk" writes nowhere and stands in for a sound card, and
// with "dummy" there is none. Returns once it has reached the lobby.
class WindowedGame {
 public:
  WindowedGame(std::string_view audioDriver, std::string_view size);

  int Id() const { return game_.Id(); }
  // The game's journal of events.
  std::string Journal() const;
  // xdotool's commands on the game's window, which is %1 to them.
  void OnWindow(std::string_view commands) const;

 private:
  Program server_;
  int display_ = 0;
  std::filesystem::path folder_;
  Program game_;
};

}  // namespace bench
