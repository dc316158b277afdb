/*
 * Runs a shell command through fork and exec, with its output on a pipe and its life tied to this
 * program's. OutputOf reads to the end of the output before its Child goes out of scope and reaps
 * the process.
 */
#include "support/child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace testing_support {

Child::Child(const std::string& command) {
  if (gettid() != getpid()) throw std::logic_error("a child is started on the main thread only");
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t parent = getpid();
  char* const arguments[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                             const_cast<char*>(command.c_str()), nullptr};
  id_ = fork();
  if (id_ == 0) {
    // Only what is safe between fork and exec. A parent that ended before the signal was asked for is not
    // this one.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    // The copy made by dup2 does not inherit O_CLOEXEC, so standard output survives the exec while
    // both original ends close.
    if (dup2(pipe[1], STDOUT_FILENO) < 0) _exit(127);
    execve("/bin/sh", arguments, environ);
    _exit(127);
  }
  // While this end stayed open here, a reader would never see the end of the output.
  close(pipe[1]);
  if (id_ < 0) {
    close(pipe[0]);
    throw std::runtime_error("cannot start " + command);
  }
  output_ = fdopen(pipe[0], "r");
  if (!output_) {
    close(pipe[0]);
    throw std::runtime_error("cannot read from " + command);
  }
}

Child::~Child() {
  if (output_) Close();
}

int Child::Close() {
  if (!output_) return status_;
  // Closed before the wait, as a command blocked on a full pipe would otherwise never end.
  std::fclose(std::exchange(output_, nullptr));
  while (waitpid(id_, &status_, 0) < 0 && errno == EINTR) {
  }
  return status_;
}

std::string OutputOf(const std::string& command) {
  Child child(command);
  std::string output;
  for (int c; (c = std::fgetc(child.Output())) != EOF;) output += static_cast<char>(c);
  return output;
}

}  // namespace testing_support
