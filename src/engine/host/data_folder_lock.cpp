#include "engine/host/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    throw std::runtime_error(
        fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
  }
  // The folder can be written, so a failure here is that of what stands in the lock file's place.
  const std::filesystem::path lock = folder / "lock";
  const int file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file >= 0) return file;
  throw std::runtime_error(fmt::format("Cannot open the data folder's lock file {}: {}", lock.string(),
                                       std::generic_category().message(errno)));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file_(OpenLockFile(folder)) {
  // On a file system without locks the game runs unguarded.
  if (flock(file_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(file_);
  throw std::runtime_error(fmt::format("The game is already running on the data folder {}", folder.string()));
}

DataFolderLock::~DataFolderLock() { close(file_); }

}  // namespace engine
