/*
 * Reads, lists, appends to and replaces files through POSIX calls, reporting failures as error
 * codes. Reads and appends go through OpenRegularFile, which checks what it has opened before any
 * data moves. Replace instead writes a temporary file and renames it over the path. Its helpers
 * return false and leave the reason in errno, so whatever runs between a failure and the reading
 * of errno must preserve it.
 */
#include "engine/assets/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class FileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "files"; }
  std::string message(int) const override { return "Not a regular file"; }
};

// What was at the path goes first: a link is removed, never what it points to.
bool RemoveWhatIsAt(const fs::path& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// O_EXCL makes this fail if anything has appeared at the path since it was cleared.
bool OpenFresh(FileDescriptor& file, const fs::path& path) {
  return file.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

// One write may take only part of the content, so the rest is offered again; an interrupted call
// is simply repeated.
bool WriteAll(const FileDescriptor& file, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content = content.subspan(written);
  }
  return true;
}

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The library reports through its own error object; copying it to errno lets Replace treat this
  // step like the system calls.
  errno = error.value();
  return !error;
}

// Syncing the folder makes the rename itself last through a crash; syncing the file covers only
// its content.
bool SyncFolder(const fs::path& path) {
  FileDescriptor folder;
  // EINVAL: this file system has no such thing as syncing a folder.
  return folder.Open(path, O_RDONLY | O_DIRECTORY) && (fsync(folder.Number()) == 0 || errno == EINVAL);
}

}  // namespace

std::error_code NotARegularFile() {
  // Categories compare by address, so all these errors must share one object. The code is 1
  // because an error_code of zero counts as no error.
  static const FileErrors category;
  return {1, category};
}

bool IsMissing(std::error_code error) {
  // The second case is a path such as "a/b" where "a" is a file.
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

FileDescriptor::~FileDescriptor() {
  if (number_ >= 0) close(number_);
}

bool FileDescriptor::Open(const fs::path& path, int flags) {
  constexpr mode_t kReadAndWrite = 0666;
  if (number_ >= 0) close(number_);
  // A failed open stores -1, so the number closed above is not closed again by the destructor.
  number_ = open(path.c_str(), flags | O_CLOEXEC, kReadAndWrite);
  return number_ >= 0;
}

std::error_code OpenRegularFile(FileDescriptor& file, const fs::path& path, int flags, struct stat& status) {
  // O_NONBLOCK keeps the open from waiting on a pipe, and O_NOCTTY keeps a terminal from becoming
  // the process's own. Checking the open descriptor rather than the path means that the file
  // checked is the file used.
  if (!file.Open(path, flags | O_NONBLOCK | O_NOCTTY) || fstat(file.Number(), &status) != 0)
    return LastError();
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(status.st_mode)) return NotARegularFile();
  const int kept = fcntl(file.Number(), F_GETFL);
  if (kept < 0 || fcntl(file.Number(), F_SETFL, kept & ~O_NONBLOCK) != 0) return LastError();
  return {};
}

std::error_code ReadAt(const FileDescriptor& file, std::uintmax_t offset, std::span<std::uint8_t> into) {
  for (std::size_t filled = 0; filled < into.size();) {
    const ssize_t count =
        pread(file.Number(), into.data() + filled, into.size() - filled, static_cast<off_t>(offset + filled));
    if (count > 0) filled += count;
    if (count < 0 && errno != EINTR) return LastError();
    // A file that ends early is as good as unreadable.
    if (count == 0) return std::make_error_code(std::errc::io_error);
  }
  return {};
}

Bytes ReadFile(const fs::path& path, std::error_code& error, std::uintmax_t mostBytes) {
  FileDescriptor file;
  struct stat status;
  error = OpenRegularFile(file, path, O_RDONLY, status);
  if (!error && static_cast<std::uintmax_t>(status.st_size) > mostBytes)
    error = std::make_error_code(std::errc::file_too_large);
  if (error) return {};
  // The size is the one seen at opening: a file that grows meanwhile is read up to there, and one
  // that shrinks gives io_error.
  Bytes content(status.st_size);
  error = ReadAt(file, 0, content);
  if (error) return {};
  return content;
}

std::optional<Bytes> ReadFile(const fs::path& path, std::uintmax_t mostBytes) {
  std::error_code error;
  Bytes content = ReadFile(path, error, mostBytes);
  return error ? std::nullopt : std::optional(std::move(content));
}

Bytes ReadFileTail(const fs::path& path, std::uintmax_t mostBytes, std::error_code& error) {
  FileDescriptor file;
  struct stat status;
  error = OpenRegularFile(file, path, O_RDONLY, status);
  if (error) return {};
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  Bytes tail(std::min(size, mostBytes));
  // With a bound of 300, a file of 1000 bytes is read from offset 700 and one of 200 from offset
  // 0.
  error = ReadAt(file, size - tail.size(), tail);
  if (error) return {};
  return tail;
}

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// An error ends the walk quietly with what was found so far, so a missing folder gives an empty
// list. Links to regular files are listed, but linked folders are not entered.
std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (FileExists(entry->path())) names.push_back(entry->path().lexically_relative(folder).generic_string());
  }
  std::ranges::sort(names);
  return names;
}

std::error_code FileReplacer::Replace(const fs::path& path, ByteView content, fs::path* culprit) const {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // The temporary file lies in the same folder because rename cannot cross file systems. The
  // thread's id tells concurrent writers apart.
  const fs::path temporary = path.string() + (manyWriters ? fmt::format(".{}.tmp", gettid()) : ".tmp");
  const fs::path* at = &path;
  // Notes whom a failure of the following steps concerns. It answers true so that it can stand in
  // the chain of conditions.
  const auto concerning = [&at](const fs::path& concerned) {
    at = &concerned;
    return true;
  };
  const auto allowed = [&](FileStep step) {
    if (!injectFailure || !injectFailure(step, path)) return true;
    errno = ENOSPC;
    return false;
  };

  // Only what stands at the temporary path and will not go is its own fault; a folder that takes no new
  // file, or a full disk, is the path's.
  const auto clear = [&] {
    if (RemoveWhatIsAt(temporary)) return true;
    // lstat may overwrite errno, and the caller needs the reason why the removal failed.
    const int error = errno;
    struct stat there;
    if (lstat(temporary.c_str(), &there) == 0) at = &temporary;
    errno = error;
    return false;
  };

  FileDescriptor file;
  // Writing in two halves lets an injected Write failure leave a partly written temporary file: of
  // 5 bytes, 2 are there.
  const std::size_t half = content.size() / 2;
  // The first step that fails ends the chain, with its reason in errno. The file is synced before
  // the rename, so that a crash cannot leave the new name on content that never reached the disk.
  const bool replaced = concerning(folder) && allowed(FileStep::MakeFolder) && MakeFolder(folder) &&  //
                        concerning(path) && allowed(FileStep::Create) && clear() &&
                        OpenFresh(file, temporary) && WriteAll(file, content.first(half)) &&
                        allowed(FileStep::Write) && WriteAll(file, content.subspan(half)) &&
                        allowed(FileStep::Sync) && (!sync || fsync(file.Number()) == 0) &&
                        allowed(FileStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0 &&
                        concerning(folder) && allowed(FileStep::SyncFolder) && (!sync || SyncFolder(folder));
  if (replaced) return {};
  // Taken before the unlink below, which may change errno. If only the folder sync failed, the
  // temporary name is already gone and that unlink finds nothing.
  const std::error_code error(errno, std::generic_category());
  if (culprit) *culprit = *at;
  unlink(temporary.c_str());
  return error;
}

std::error_code AppendToFile(const fs::path& path, ByteView content, std::uintmax_t& size) {
  FileDescriptor file;
  struct stat status;
  if (std::error_code error =
          OpenRegularFile(file, path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, status)) {
    return error;
  }
  // Only this process writes to the data folder, so nothing else appends in between.
  const off_t before = status.st_size;
  if (!WriteAll(file, content) || fstat(file.Number(), &status) != 0) {
    const std::error_code error = LastError();
    // Cuts off what was partly appended: if 30 of 50 bytes reached a file of 100, it goes back to
    // 100. The error was saved first because ftruncate sets errno too.
    while (ftruncate(file.Number(), before) != 0 && errno == EINTR) {
    }
    return error;
  }
  size = status.st_size;
  return {};
}

std::string ReplaceErrorText(std::error_code error, const fs::path& culprit, const fs::path& path) {
  if (culprit.empty() || culprit == path) return error.message();
  return fmt::format("{}: {}", culprit.string(), error.message());
}

std::error_code ReplaceFile(const fs::path& path, ByteView content, fs::path* culprit) {
  // The plain replacer has the defaults: it syncs, and uses the one fixed temporary name.
  return Runtime::CurrentOrNull() ? Service<FileReplacer>().Replace(path, content, culprit)
                                  : FileReplacer().Replace(path, content, culprit);
}

}  // namespace engine
