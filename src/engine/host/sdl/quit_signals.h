#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace engine {

// SIGTERM, SIGINT and a terminal's hang-up (SIGHUP) ask the game to quit, in the ordinary way, so that it
// keeps what the player set; one that was ignored when the program began (as nohup ignores the hang-up)
// stays ignored, and one that its launcher left blocked is let through. A game that has not ended `grace`
// after the signal, because its display never answers, is ended by that signal all the same: its progress
// is on the disk already.
//
// Made first in main, so that a signal is heard from the start. Its handler only passes the signal on to a
// thread of the watch's own, which asks for the quit and keeps the time. Only one may exist.
//
//   int main() {
//     const QuitSignals quitSignals;
//     ...
//   }
class QuitSignals {
 public:
  static constexpr std::chrono::milliseconds kGrace{4000};

  explicit QuitSignals(std::chrono::milliseconds grace = kGrace);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The first quit signal heard since the watch began, or 0. Safe from any thread.
  static int Heard();
  // A process group that is killed as soon as a quit signal is heard, such as that of a box that shows on
  // the display; 0 for none. Safe from any thread.
  static void EndWithTheGame(pid_t group);

 private:
  void Watch(std::chrono::milliseconds grace);

  struct sigaction before_[3]{};
  bool watching_[3] = {};
  int signals_[2] = {-1, -1};
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

// From then on a write to a pipe or socket whose reader has gone fails as any failed write does, where the
// system would end the whole process by SIGPIPE; one that was ignored stays so. A program that the process
// starts has the system's usual way back.
void SurviveGoneReaders();

}  // namespace engine
