#pragma once

#include <filesystem>

namespace engine {

// Keeps other games out of a data folder while it exists. The system lets go of it when the process dies,
// however it dies.
class DataFolderLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error, with a line for the player, when the folder is
  // taken or cannot be written, or its lock file cannot be opened.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int file_;
};

}  // namespace engine
