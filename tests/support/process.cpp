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

Process::Process(const TempFolder& folder, std::string_view command, std::string_view display,
                 std::string_view wrapper)
    : output_(popen(
          fmt::format("echo $$; cd '{}' && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LC_ALL=C "
                      "LANGUAGE= SDL_AUDIODRIVER=dummy XDG_DATA_HOME=\"$PWD\" DISPLAY={} {} '{}'/{} 2>&1",
                      folder.Path().string(), display, wrapper, (BuildDir() / "bin").string(), command)
              .c_str(),
          "r")) {
  if (!output_ || std::fscanf(output_, "%d%*c", &id_) != 1)
    throw std::runtime_error("the shell did not start");
}

Process::~Process() {
  if (output_) Stop();
}

bool Process::HasEnded() const {
  siginfo_t info{};
  return waitid(P_PID, id_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == id_;
}

void Process::Freeze() const {
  kill(id_, SIGSTOP);
  siginfo_t info{};
  while (waitid(P_PID, id_, &info, WSTOPPED | WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
}

void Process::Thaw() const { kill(id_, SIGCONT); }

bool Process::HasOpen(const std::filesystem::path& file) const {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path wanted = fs::weakly_canonical(fs::absolute(file), error);
  for (fs::directory_iterator entry(fmt::format("/proc/{}/fd", id_), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code unreadable;
    if (fs::read_symlink(entry->path(), unreadable) == wanted) return true;
  }
  return false;
}

Process::End Process::Wait(std::chrono::seconds limit) {
  std::mutex mutex;
  std::condition_variable ended;
  bool hasEnded = false, killed = false;
  std::thread watch([&] {
    std::unique_lock lock(mutex);
    if (ended.wait_for(lock, limit, [&] { return hasEnded; })) return;
    killed = true;
    kill(id_, SIGKILL);
  });

  End end;
  for (int c; (c = std::fgetc(output_)) != EOF;) end.output += static_cast<char>(c);
  {
    // Its output has closed, so it is ending; once reaped, its number may be another's.
    const std::lock_guard lock(mutex);
    hasEnded = true;
  }
  ended.notify_one();
  watch.join();
  end.status = pclose(std::exchange(output_, nullptr));
  if (killed) end.output += fmt::format("[killed after {} s]\n", limit.count());
  return end;
}

Process::End Process::Signal(int number, std::chrono::seconds limit) {
  kill(id_, number);
  return Wait(limit);
}

}  // namespace testing_support
