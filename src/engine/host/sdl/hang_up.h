#pragma once

#include <signal.h>

namespace engine {

// A terminal that closes hangs up on the game that it started. SDL makes a quit of SIGINT and SIGTERM;
// this makes one of SIGHUP too, so that the game goes through its quit and keeps what the player set.
// A game started as immune to hang-ups (by nohup) stays so.
class HangUpWatch {
 public:
  HangUpWatch();
  ~HangUpWatch();
  HangUpWatch(const HangUpWatch&) = delete;
  HangUpWatch& operator=(const HangUpWatch&) = delete;

  // Whether a hang-up came since the watch began.
  bool Heard() const;

 private:
  struct sigaction before_ {};
  bool watching_ = false;
};

}  // namespace engine
