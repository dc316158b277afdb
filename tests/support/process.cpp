/*
 * Runs a built program through a shell command, steers it with signals to its id, and reads its
 * output until it closes. The id stays the child's only until it is reaped, so the status checks
 * pass WNOWAIT and leave the reaping to Wait, which closes the child last.
 */
#include "support/process.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/engine_test.h"

namespace testing_support {

// exec puts the program, or its wrapper, in the shell's place, so signals go to it and not to a
// shell around it.
Process::Process(const TempFolder& folder, std::string_view command, std::string_view display,
                 std::string_view wrapper)
    : child_(fmt::format("cd '{}' && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LC_ALL=C "
                         "LANGUAGE= SDL_AUDIODRIVER=dummy XDG_DATA_HOME=\"$PWD\" DISPLAY={} {} '{}'/{} 2>&1",
                         folder.Path().string(), display, wrapper, (BuildDir() / "bin").string(), command)) {}

Process::~Process() {
  // After Wait the stream is closed, so only a child nobody has waited for is stopped here.
  if (child_.Output()) Stop();
}

bool Process::HasEnded() const {
  siginfo_t info{};
  // With WNOHANG, waitid also returns 0 when nothing has ended; si_pid then stays 0, and the
  // comparison tells the two apart.
  return waitid(P_PID, Id(), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == Id();
}

void Process::Freeze() const {
  kill(Id(), SIGSTOP);
  siginfo_t info{};
  // SIGSTOP takes effect some time after kill returns. WEXITED keeps this from waiting forever on
  // a program that ended first.
  while (waitid(P_PID, Id(), &info, WSTOPPED | WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
}

void Process::Thaw() const { kill(Id(), SIGCONT); }

bool Process::HasOpen(const std::filesystem::path& file) const {
  namespace fs = std::filesystem;
  std::error_code error;
  // The links under /proc name absolute, resolved paths, so the wanted path is brought to the same
  // form.
  const fs::path wanted = fs::weakly_canonical(fs::absolute(file), error);
  for (fs::directory_iterator entry(fmt::format("/proc/{}/fd", Id()), error), end; !error && entry != end;
       entry.increment(error)) {
    // A descriptor may close between the listing and this read; its own error code keeps that from
    // ending the loop.
    std::error_code unreadable;
    if (fs::read_symlink(entry->path(), unreadable) == wanted) return true;
  }
  return false;
}

Process::End Process::Wait(std::chrono::seconds limit) {
  std::mutex mutex;
  std::condition_variable ended;
  bool hasEnded = false, killed = false;
  // Reading blocks until the output closes, so a second thread keeps the time limit; its kill is
  // what ends the reading of a hung program.
  std::thread watch([&] {
    std::unique_lock lock(mutex);
    if (ended.wait_for(lock, limit, [&] { return hasEnded; })) return;
    killed = true;
    kill(Id(), SIGKILL);
  });

  End end;
  for (int c; (c = std::fgetc(child_.Output())) != EOF;) end.output += static_cast<char>(c);
  {
    // Its output has closed, so it is ending; once reaped, its number may be another's.
    const std::lock_guard lock(mutex);
    hasEnded = true;
  }
  ended.notify_one();
  // Joined before Close reaps the child, so the watch can't signal a reused id, and `killed` can
  // be read without the lock.
  watch.join();
  end.status = child_.Close();
  if (killed) end.output += fmt::format("[killed after {} s]\n", limit.count());
  return end;
}

Process::End Process::Signal(int number, std::chrono::seconds limit) {
  kill(Id(), number);
  return Wait(limit);
}

}  // namespace testing_support
