#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

// The whole file, or the reason why not in `error`: no_such_file_or_directory when nothing is there, and
// NotARegularFile() for a pipe, a device or a socket, which is never waited on. A link is followed.
Bytes ReadFile(const std::filesystem::path& path, std::error_code& error);
// None when it is missing or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

// What the file operations answer for a path that holds something other than a file or a folder.
std::error_code NotARegularFile();

// Whether the error means that nothing is at the path, nor could be without a missing folder.
bool IsMissing(std::error_code error);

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
  // own. Otherwise it is always the same one, so that crashes leave no litter to pile up. Whatever is at the
  // temporary path beforehand is removed, and the file is made anew there, so a link is never written
  // through.
  bool manyWriters = false;
  // Asked before each step; true makes the step fail as on a full disk. A failing Write writes half.
  std::function<bool(FileStep, const std::filesystem::path&)> injectFailure;
};

// Adds to the end of a regular file, made if it is missing, and gives its new size. A link in its place is
// never followed, nor anything but a regular file written to.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, ByteView content,
                                           std::uintmax_t& size);

// Replaces a file with the runtime's replacer, Service<FileReplacer>(), or a plain one outside a runtime.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ByteView content);

}  // namespace engine
