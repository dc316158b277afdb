#include "engine/host/sdl/hang_up.h"

#include <atomic>

namespace engine {
namespace {

// Written by the signal handler, on whatever thread the signal lands on; read on the main thread.
std::atomic<bool> heard = false;
static_assert(decltype(heard)::is_always_lock_free);

void Hear(int) { heard.store(true, std::memory_order_relaxed); }

}  // namespace

HangUpWatch::HangUpWatch() {
  sigaction(SIGHUP, nullptr, &before_);
  if (before_.sa_handler == SIG_IGN) return;
  heard = false;
  struct sigaction hear {};
  hear.sa_handler = Hear;
  sigemptyset(&hear.sa_mask);
  hear.sa_flags = SA_RESTART;
  watching_ = sigaction(SIGHUP, &hear, nullptr) == 0;
}

HangUpWatch::~HangUpWatch() {
  if (watching_) sigaction(SIGHUP, &before_, nullptr);
}

bool HangUpWatch::Heard() const { return watching_ && heard.load(std::memory_order_relaxed); }

}  // namespace engine
