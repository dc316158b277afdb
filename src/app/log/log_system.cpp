/*
 * Appends time-stamped lines to a text file. Each line is put together in the reused buffer _msg
 * and written out only when complete, so a line that is too long throws before any of it reaches
 * the file. Begin replaces the file in use, and WriteLine calls it itself when none is open.
 */
#include "app/log/log_system.h"

#include <cerrno>

#include "app/log/ustring_stream_extensions.h"
#include "app/prelude.h"

namespace Melvo {

LogSystem& LogSystem::Instance() { return Service<LogSystem>(); }

LogSystem::LogSystem(std::string_view fileName, const std::filesystem::path& fullPath) {
  Begin(fileName, fullPath);
}

void LogSystem::Begin(std::string_view fileName, const std::filesystem::path& fullPath) {
  // A file stream that is still open refuses to open another file.
  End();
  const std::filesystem::path folder = fullPath.empty() ? application::DataDir() / "Log" : fullPath;
  // A leading root is dropped, because joining an absolute path would discard the folder: "/a.txt"
  // becomes "a.txt" inside it.
  const std::filesystem::path file = folder / std::filesystem::path(fileName).relative_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) _output.open(file, std::ios::app | std::ios::binary);
  if (_output.is_open()) return;
  // The stream gives no reason for a failed open, so errno supplies it, unless creating the folder
  // had already failed.
  if (!error) error.assign(errno, std::generic_category());
  console::Error("[Error] CreateFile Fail / Message : {0} / StackTrace : {1}",
                 file.string() + ": " + error.message(), "LogSystem::Begin");
}

// Closing a closed stream only sets its fail state, which the next successful open clears, so End
// may be called at any time.
void LogSystem::End() { _output.close(); }

void LogSystem::WriteLine(std::string_view format, std::span<const UString::Argument> args) {
  if (!_output.is_open()) Begin("Log.txt");
  // Begin has already reported the failure; this line is dropped, and the next one tries again.
  if (!_output.is_open()) return;
  // Also removes what an earlier line left behind when it threw halfway.
  _msg.Clear();
  AppendTimeStamp();
  _msg.AppendFormat(format, args).AppendLine();
  UStringStreamExtensions::Write(_output, _msg);
}

void LogSystem::AppendTimeStamp() {
  using namespace std::chrono;
  // The time is read once, so date and time of day agree even around midnight. The numbers are not
  // padded: 14:05:09.007 is written as 14:5:9.7.
  const LocalTime now = application::LocalNow();
  const local_days midnight = floor<days>(now);
  const year_month_day date(midnight);
  const hh_mm_ss time(floor<milliseconds>(now - midnight));
  _msg.AppendFormat("[{0}/{1}/{2} {3}:{4}:{5}.{6}] ", unsigned{date.day()}, unsigned{date.month()},
                    int{date.year()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                    time.subseconds().count());
}

}  // namespace Melvo
