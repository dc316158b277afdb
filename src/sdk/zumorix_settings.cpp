/*
 * Fills the SDK's options from the build's settings, then tells from them whether the identity is
 * complete and where the server is. The members hold their defaults before the constructor's body
 * runs, so a number or enumerator that cannot be read leaves its default standing. The checks go
 * through the shared instance, so a value assigned at run time counts from the next call.
 */
#include "sdk/zumorix_settings.h"

#include "app/settings.h"
#include "app/value/parse_utility.h"
#include "sdk/constants/enum_names.h"
#include "sdk/prelude.h"

namespace Zumorix {
namespace {

const std::string& Setting(std::string_view name) {
  return Melvo::Settings::Instance().Text(fmt::format("sdk.{}", name));
}

// A number, or an enumerator by its name. The game can do without the SDK, so a bad one keeps its default.
template <class T>
void Read(std::string_view name, T& field) {
  std::optional<T> value;
  if constexpr (std::is_enum_v<T>) {
    value = EnumNamed<T>(Setting(name));
  } else {
    value = Melvo::ParsingExtensions::TryParse<T>(Setting(name));
  }
  if (!value) console::Warning("The setting \"sdk.{}\" is not understood, and is ignored.", name);
  field = value.value_or(field);
}

}  // namespace

ZumorixSettings::ZumorixSettings() {
  Read("appId", zumorix.appId);
  zumorix.appKey = Setting("appKey");
  zumorix.appSecret = Setting("appSecret");
  push.gcmSenderId = Setting("gcmSenderId");
  Read("targetServer", targetServer);
  Read("logLevel", logLevel);
  Read("androidMarket", android.market);
  Read("androidScreenOrientation", android.screenOrientation);
  Read("androidCsboardOrientation", android.csboardOrientation);
}

ZumorixSettings& ZumorixSettings::Instance() { return Service<ZumorixSettings>(); }

bool ZumorixSettings::IsValid() {
  const std::pair<const char*, bool> checks[] = {
      {"ID", ZumoAppId() > 0}, {"Key", !ZumoAppKey().empty()}, {"Secret", !ZumoAppSecret().empty()}};
  // Stops at the first gap: with an id of 5 but neither key nor secret, only the Key is reported.
  for (const auto& [what, given] : checks) {
    if (given) continue;
    console::Error("You didn't specify a Zumorix App {}.", what);
    return false;
  }
  return true;
}

std::string ZumorixSettings::GetBaseUrl() {
  // Called only from a known case, so a value outside the enumerators reaches the empty return
  // without asking for a setting.
  const auto address = [] { return Setting("servers." + EnumName(TargetServer())); };
  switch (TargetServer()) {
    case Constants::TargetServer::DEV:
    case Constants::TargetServer::ZRG_QA: return address();
    case Constants::TargetServer::ORVO_QA:
    case Constants::TargetServer::ORVO_REAL: return address() + "/api";
  }
  return {};
}

}  // namespace Zumorix
