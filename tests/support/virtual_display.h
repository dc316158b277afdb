#pragma once

#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

namespace testing_support {

// An X server of the test's own.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : output_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 2>/dev/null", "r")) {
    if (std::fscanf(output_, "%d %d", &process_, &number_) != 2)
      throw std::runtime_error("Xvfb did not start");
  }
  ~VirtualDisplay() {
    kill(process_, SIGTERM);
    Thaw();
    pclose(output_);
  }

  std::string Name() const { return fmt::format(":{}", number_); }
  // A server that takes connections and never answers them, as one that has frozen; and one that goes on.
  void Freeze() const { kill(process_, SIGSTOP); }
  void Thaw() const { kill(process_, SIGCONT); }

 private:
  FILE* output_;
  int process_ = 0;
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
