#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

// The whole file; none when it is missing or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

// Whether a regular file is there. Never throws.
bool FileExists(const std::filesystem::path& path);

// The regular files below a folder, relative to it and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// The operations of one replacement, in their order.
enum class FileStep { MakeFolder, Create, Write, Sync, Rename, SyncFolder };

// The one way a file is written: temporary file, sync, rename, sync the folder. Whatever happens, the path
// holds the whole old content or the whole new one. Missing folders are made.
struct FileReplacer {
  // An error from any step before SyncFolder means that the old content is still there.
  [[nodiscard]] std::error_code Replace(const std::filesystem::path& path, ByteView content) const;

  // Off for files that can be made again, and to measure everything but the disk.
  bool sync = true;
  // On where several threads or processes may write one path at once: each then has a temporary file of its
  // own. Otherwise it is always the same one, so that crashes leave no litter to pile up.
  bool manyWriters = false;
  // Asked before each step; true makes the step fail as on a full disk. A failing Write writes half.
  std::function<bool(FileStep, const std::filesystem::path&)> injectFailure;
};

// Replaces a file with the runtime's replacer, Service<FileReplacer>(), or a plain one outside a runtime.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ByteView content);

}  // namespace engine
