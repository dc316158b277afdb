#include "engine/host/sdl/quit_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "engine/host/sdl/wait_to_read.h"

namespace engine {
namespace {

constexpr int kWatched[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> heard = 0;
std::atomic<pid_t> boundGroup = 0;
// The writing end of the watch's pipe, for the handler.
std::atomic<int> news = -1;
static_assert(decltype(heard)::is_always_lock_free && decltype(news)::is_always_lock_free);

// On whichever thread the signal lands: passes it on, and does nothing more.
void Hear(int number) {
  const int savedError = errno;
  const auto byte = static_cast<char>(number);
  [[maybe_unused]] const auto written = write(news.load(), &byte, 1);
  errno = savedError;
}

// A handler, unlike an ignored signal, is not passed on to the programs that this one starts.
void Shrug(int) {}

void KillBoundGroup() {
  if (const pid_t group = boundGroup.exchange(0)) kill(-group, SIGKILL);
}

}  // namespace

QuitSignals::QuitSignals(std::chrono::milliseconds grace) {
  heard = 0;
  // Left to the system, the signals would end the game at once; that loses nothing saved.
  if (pipe2(signals_, O_CLOEXEC | O_NONBLOCK) != 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
  news = signals_[1];
  struct sigaction hear {};
  hear.sa_handler = Hear;
  sigemptyset(&hear.sa_mask);
  hear.sa_flags = SA_RESTART;
  sigset_t blocked;
  sigemptyset(&blocked);
  for (std::size_t i = 0; i < std::size(kWatched); ++i) {
    sigaction(kWatched[i], nullptr, &before_[i]);
    // A program started so as to ignore it (by nohup) keeps doing so, and so do those that it starts.
    if (before_[i].sa_handler != SIG_IGN) watching_[i] = sigaction(kWatched[i], &hear, nullptr) == 0;
    if (watching_[i]) sigaddset(&blocked, kWatched[i]);
  }
  // A launcher may have left them blocked, and every thread inherits this one's mask.
  pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
  // The watch's thread reads the pipe and the stop, and writes nothing but `heard`; it may end the whole
  // process, which only the watch's own end keeps it from doing.
  thread_ = std::thread([this, grace] { Watch(grace); });
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < std::size(kWatched); ++i) {
    if (watching_[i]) sigaction(kWatched[i], &before_[i], nullptr);
  }
  if (thread_.joinable()) {
    const char stop = 0;
    while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  news = -1;
  for (const int file : {signals_[0], signals_[1], stop_[0], stop_[1]}) {
    if (file >= 0) close(file);
  }
}

void SurviveGoneReaders() {
  struct sigaction before {};
  if (sigaction(SIGPIPE, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
  struct sigaction shrug {};
  shrug.sa_handler = Shrug;
  sigemptyset(&shrug.sa_mask);
  shrug.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &shrug, nullptr);
}

int QuitSignals::Heard() { return heard.load(); }

void QuitSignals::EndWithTheGame(pid_t group) {
  boundGroup = group;
  // Heard before it was bound: the watch may have looked already.
  if (heard.load() != 0) KillBoundGroup();
}

void QuitSignals::Watch(std::chrono::milliseconds grace) {
  pollfd waits[2] = {{.fd = signals_[0], .events = POLLIN, .revents = 0},
                     {.fd = stop_[0], .events = POLLIN, .revents = 0}};
  while (poll(waits, 2, -1) < 0 && errno == EINTR) {
  }
  char byte = 0;
  if (waits[1].revents != 0 || read(signals_[0], &byte, 1) != 1) return;
  const int number = byte;
  heard = number;
  KillBoundGroup();
  if (WaitToRead(stop_[0], static_cast<int>(grace.count()))) return;

  // Still here: the quit is stuck, most likely on a display that does not answer. The signal now does what
  // it does to any program.
  signal(number, SIG_DFL);
  raise(number);
  _exit(128 + number);
}

}  // namespace engine
