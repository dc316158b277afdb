#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

// Any size at all, for files that the game itself made and shipped: what lies in the data folder has a bound.
inline constexpr std::uintmax_t kAnySize = UINTMAX_MAX;

// Every reader names its bound, so that none reads a file whole only because it forgot to.
// The whole file, or the reason why not in `error`: no_such_file_or_directory when nothing is there,
// NotARegularFile() for a pipe, a device or a socket, which is never waited on, and file_too_large for one
// longer than `mostBytes`, of which nothing is read. A link is followed.
Bytes ReadFile(const std::filesystem::path& path, std::error_code& error, std::uintmax_t mostBytes);
// None when it is missing, cannot be read or is longer than `mostBytes`.
std::optional<Bytes> ReadFile(const std::filesystem::path& path, std::uintmax_t mostBytes);
// The last `mostBytes` of a file, or the whole of a shorter one, with the errors of ReadFile but the last.
Bytes ReadFileTail(const std::filesystem::path& path, std::uintmax_t mostBytes, std::error_code& error);

// What the file operations answer for a path that holds something other than a file or a folder.
std::error_code NotARegularFile();

// An open file, closed with its scope.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  // With O_CLOEXEC added, and 0666 less the umask for a file that it makes.
  bool Open(const std::filesystem::path& path, int flags);
  int Number() const { return number_; }

 private:
  int number_ = -1;
};

// Opens the path only where a regular file is there, and never waits, as opening a pipe would until its
// other end is opened too: a folder gives is_a_directory, anything else NotARegularFile(). `status` is then
// the file's, and the descriptor blocks as usual. A lease that another holds gives
// resource_unavailable_try_again.
std::error_code OpenRegularFile(FileDescriptor& file, const std::filesystem::path& path, int flags,
                                struct stat& status);
// Fills `into` from `offset` on; a file that ends first gives io_error.
std::error_code ReadAt(const FileDescriptor& file, std::uintmax_t offset, std::span<std::uint8_t> into);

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
  // An error from any step before SyncFolder means that the old content is still there. Where given,
  // `culprit` is then what the error concerns: the temporary file where it could not be made, the folder
  // where that could not be made or synced, and otherwise the path.
  [[nodiscard]] std::error_code Replace(const std::filesystem::path& path, ByteView content,
                                        std::filesystem::path* culprit = nullptr) const;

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
// never followed, nor anything but a regular file written to. An append that fails (a full disk) leaves the
// file as it was, never with part of the content at its end.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, ByteView content,
                                           std::uintmax_t& size);

// The text of a replacement's error, after the name of its culprit where that is not the path itself:
// "Is a directory", or "Data/save.tmp: Is a directory".
std::string ReplaceErrorText(std::error_code error, const std::filesystem::path& culprit,
                             const std::filesystem::path& path);

// Replaces a file with the runtime's replacer, Service<FileReplacer>(), or a plain one outside a runtime.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, ByteView content,
                                          std::filesystem::path* culprit = nullptr);

}  // namespace engine
