/*
 * Runs another program with its three standard streams tied to files in a temporary folder, then
 * reads its output and errors back. The folder lives as long as the call, so the results are read
 * into memory before its destructor deletes them. A program that ran and failed is reported in the
 * result; one that cannot be started or waited for throws.
 */
#include "content_tool/pack/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "content_tool/pack/pack_error.h"
#include "engine/assets/files.h"

namespace content_tool {

ProgramResult RunProgram(const std::vector<std::string>& arguments, engine::ByteView input) {
  // Files, not pipes: then neither side can block the other.
  const TemporaryFolder folder;
  const auto inputFile = folder.Path() / "input";
  const auto outputFile = folder.Path() / "output";
  const auto errorFile = folder.Path() / "errors";
  if (const auto error = engine::FileReplacer{.sync = false}.Replace(inputFile, input)) {
    throw PackError(inputFile, error.message());
  }

  // These pointers lead into `arguments`, and the null at the end marks the end of the list.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so only other errors end it.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost " + arguments[0]);
  }
  // A child killed by a signal has no exit status, so WIFEXITED is asked first.
  return {.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0,
          .output = ReadSource(outputFile),
          .errors = std::string(engine::AsText(ReadSource(errorFile)))};
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zirize-XXXXXX";
  // mkdtemp writes the name it chose over the X's, in place.
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all reports a failed deletion without throwing, which a destructor
  // must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace content_tool
