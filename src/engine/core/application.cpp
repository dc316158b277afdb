#include "engine/core/application.h"

#include "engine/core/runtime.h"
#include "engine/host/host.h"

namespace engine::application {
namespace {

Host& CurrentHost() { return Runtime::Current().GetHost(); }

}  // namespace

const std::string& Version() { return Runtime::Current().Options().version; }
const std::filesystem::path& DataDir() { return Runtime::Current().Options().dataDir; }
Int2 ScreenSize() { return CurrentHost().ScreenSize(); }
float ScreenDpi() { return CurrentHost().ScreenDpi(); }
std::string SystemLanguage() { return CurrentHost().SystemLanguage(); }
Reachability InternetReachability() { return CurrentHost().InternetReachability(); }
std::int64_t FreeSpaceMegabytes() { return CurrentHost().FreeSpaceMegabytes(); }
UtcTime UtcNow() { return CurrentHost().WallTime(); }
LocalTime LocalNow() { return ToLocal(UtcNow()); }

LocalTime ToLocal(UtcTime moment) {
  return LocalTime(moment.time_since_epoch() + CurrentHost().UtcOffset(moment));
}

UtcTime ToUtc(LocalTime local) {
  using namespace std::chrono;
  // No zone changes its offset twice within two days: the offsets a day on either side are the only ones
  // that can hold, and one holds when the moment it gives has it.
  const UtcTime unshifted(local.time_since_epoch());
  const seconds before = CurrentHost().UtcOffset(unshifted - days(1));
  const seconds after = CurrentHost().UtcOffset(unshifted + days(1));
  for (const seconds offset : {before, after}) {
    if (CurrentHost().UtcOffset(unshifted - offset) == offset) return unshifted - offset;
  }
  return unshifted - before;
}
double RealTime() { return Runtime::Current().RealTimeSinceStart(); }

void OpenUrl(std::string_view url) { CurrentHost().OpenUrl(url); }
void Quit() { Runtime::Current().Quit(); }

}  // namespace engine::application
