#include "engine/host/sdl/quit_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace engine {
namespace {

std::atomic<int> heard = 0;
std::atomic<pid_t> boundGroup = 0;

void KillBoundGroup() {
  if (const pid_t group = boundGroup.exchange(0)) kill(-group, SIGKILL);
}

// Answers whether the file could be read before the time ran out; a negative time waits for ever.
bool WaitToRead(int file, int milliseconds) {
  pollfd wait{.fd = file, .events = POLLIN, .revents = 0};
  int result = 0;
  while ((result = poll(&wait, 1, milliseconds)) < 0 && errno == EINTR) {
  }
  return result > 0;
}

}  // namespace

QuitSignals::QuitSignals(std::chrono::milliseconds grace) {
  heard = 0;
  sigemptyset(&watched_);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    if (now.sa_handler != SIG_IGN) sigaddset(&watched_, number);
  }
  pthread_sigmask(SIG_BLOCK, &watched_, &before_);
  signals_ = signalfd(-1, &watched_, SFD_CLOEXEC);
  if (signals_ < 0 || pipe2(stop_, O_CLOEXEC) != 0) {
    // Left to the system, the signals end the game at once; that loses nothing saved.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    return;
  }
  // The watch's thread reads the signals and the stop, and writes nothing but `heard`; it may end the whole
  // process, which only the watch's own end keeps it from doing.
  thread_ = std::thread([this, grace] { Watch(grace); });
}

QuitSignals::~QuitSignals() {
  if (thread_.joinable()) {
    const char stop = 0;
    while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  // What came since is not left to end the process as the mask comes off.
  for (const timespec now{}; sigtimedwait(&watched_, nullptr, &now) > 0;) {
  }
  for (const int file : {signals_, stop_[0], stop_[1]}) {
    if (file >= 0) close(file);
  }
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

int QuitSignals::Heard() { return heard.load(); }

void QuitSignals::EndWithTheGame(pid_t group) {
  boundGroup = group;
  // Heard before it was bound: the watch may have looked already.
  if (heard.load() != 0) KillBoundGroup();
}

void QuitSignals::Watch(std::chrono::milliseconds grace) {
  pollfd waits[2] = {{.fd = signals_, .events = POLLIN, .revents = 0},
                     {.fd = stop_[0], .events = POLLIN, .revents = 0}};
  while (poll(waits, 2, -1) < 0 && errno == EINTR) {
  }
  signalfd_siginfo info{};
  if (waits[1].revents != 0 || read(signals_, &info, sizeof info) != sizeof info) return;
  const int number = static_cast<int>(info.ssi_signo);
  heard = number;
  KillBoundGroup();
  if (WaitToRead(stop_[0], static_cast<int>(grace.count()))) return;

  // Still here: the quit is stuck, most likely on a display that does not answer. The signal now does what
  // it does to any program.
  signal(number, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, number);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(number);
  _exit(128 + number);
}

}  // namespace engine
