#pragma once

#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

#include "support/child.h"

namespace testing_support {

// An X server of the test's own, which ends with the test program however that ends.
class VirtualDisplay {
 public:
  VirtualDisplay() : server_("exec Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 2>/dev/null") {
    if (std::fscanf(server_.Output(), "%d", &number_) != 1) throw std::runtime_error("Xvfb did not start");
  }
  ~VirtualDisplay() {
    kill(server_.Id(), SIGTERM);
    Thaw();
  }

  std::string Name() const { return fmt::format(":{}", number_); }
  // A server that takes connections and never answers them, as one that has frozen; and one that goes on.
  void Freeze() const { kill(server_.Id(), SIGSTOP); }
  void Thaw() const { kill(server_.Id(), SIGCONT); }

 private:
  Child server_;
  int number_ = 0;
};

// Waits in real time, for what another thread or process does.
inline bool Eventually(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  return done();
}

}  // namespace testing_support
