#pragma once

#include <string>
#include <string_view>

namespace AssetBundles {

enum class BundleServerType {
  Local_Dev = 0,
  Local_DQ = 1,
  Local_TQ = 2,
  Quorv_DEV = 3,
  Quorv_DQ = 4,
  Quorv_LIVE = 5,
  Max = 6
};

enum class RuntimePlatform { Android, IPhone, Windows, OSX, WebGL, Linux };

// Which content server is used, and which of its folders. The live one is selected at start.
namespace AssetBundleUtility {

// Holds for every later fetch.
void SetBundleServer(BundleServerType type);
BundleServerType CDNType();
std::string BundleServerURL();
// The address from the settings, ending in '/'; empty for what is no kind of server.
std::string GetBundleServerURL(BundleServerType type);

constexpr std::string_view GetPlatformForAssetBundles(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "iOS";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::OSX: return "OSX";
    case RuntimePlatform::WebGL: return "WebGL";
    case RuntimePlatform::Linux: return "Linux";
  }
  return {};
}

constexpr std::string_view GetPlatformName() { return GetPlatformForAssetBundles(RuntimePlatform::Linux); }

}  // namespace AssetBundleUtility
}  // namespace AssetBundles
