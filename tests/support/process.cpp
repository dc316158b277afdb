#include "support/process.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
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

Process::End Process::Wait() {
  End end;
  for (int c; (c = std::fgetc(output_)) != EOF;) end.output += static_cast<char>(c);
  end.status = pclose(std::exchange(output_, nullptr));
  return end;
}

Process::End Process::Signal(int number) {
  kill(id_, number);
  return Wait();
}

}  // namespace testing_support
