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
LocalTime LocalNow() { return LocalTime(UtcNow().time_since_epoch() + CurrentHost().UtcOffset()); }
double RealTime() { return Runtime::Current().RealTimeSinceStart(); }

void OpenUrl(std::string_view url) { CurrentHost().OpenUrl(url); }
void Quit() { Runtime::Current().Quit(); }

}  // namespace engine::application
