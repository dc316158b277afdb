#include "content/bundles/asset_bundle_utility.h"

#include "app/settings.h"

namespace AssetBundles::AssetBundleUtility {
namespace {

// By the kind's value.
constexpr std::string_view kAddressSettings[] = {
    "bundleServers.Local_Dev", "bundleServers.Local_DQ", "bundleServers.Local_TQ",
    "bundleServers.Quorv_DEV", "bundleServers.Quorv_DQ", "bundleServers.Quorv_LIVE",
};
static_assert(std::size(kAddressSettings) == static_cast<std::size_t>(BundleServerType::Max));

struct SelectedServer {
  BundleServerType type = BundleServerType::Quorv_LIVE;
};

}  // namespace

void SetBundleServer(BundleServerType type) { engine::Service<SelectedServer>().type = type; }

BundleServerType CDNType() { return engine::Service<SelectedServer>().type; }

std::string BundleServerURL() { return GetBundleServerURL(CDNType()); }

std::string GetBundleServerURL(BundleServerType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kAddressSettings) ? Melvo::Settings::Instance().Text(kAddressSettings[index]) : "";
}

}  // namespace AssetBundles::AssetBundleUtility
