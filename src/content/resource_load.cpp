/*
 * Finds assets in bundles and answers questions about bundle sizes and free space. Both ways of
 * locating resolve the bundle name, let the manager load the bundle and pass the result to
 * `LocateIn`; decoding is left to the caller of the resulting location. The size checks rest on
 * the server's list, which the manager holds.
 */
#include "content/resource_load.h"

#include "app/common_utility.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/server_layout.h"

namespace MelvoUtility::ResourceLoad {
namespace {

constexpr std::int64_t kKilobyte = 1 << 10;
constexpr std::int64_t kMegabyte = 1 << 20;
constexpr std::int64_t kGigabyte = 1 << 30;
constexpr std::pair<std::int64_t, std::string_view> kUnits[] = {
    {kGigabyte, "GB"}, {kMegabyte, "MB"}, {kKilobyte, "KB"}, {1, "Bytes"}};

AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

std::string ResolveBundle(std::string_view bundleName) {
  // The remapped name is lowered last, so the letter case of either the request or the remapping
  // does not matter.
  return LowerCase(Manager().GetRemapVariantName(bundleName));
}

// An empty location, with a null bundle, stands for a bundle that did not load or that has no
// assets. A named asset is not looked up here, so a wrong name shows only when it is decoded.
detail::Location LocateIn(const LoadedAssetBundle* loaded, AssetName assetName) {
  if (!loaded) return {};
  const std::shared_ptr<Bundle>& bundle = loaded->_assetBundle;
  if (assetName) return {bundle, LowerCase(std::string(AssetBundles::kAssetPrefix).append(*assetName))};
  const std::vector<std::string> names = bundle->Names();
  if (names.empty()) return {};
  return {bundle, names.front()};
}

// Both parameters are taken by value because the coroutine outlives its caller's frame; references
// would dangle after the wait.
Task DeliverLater(detail::Location location, std::function<void(const detail::Location&)> found) {
  co_await NextFrame();
  found(location);
}

}  // namespace

detail::Location detail::Locate(std::string_view bundleName, AssetName assetName) {
  return LocateIn(Manager().Load(ResolveBundle(bundleName)), assetName);
}

void detail::LocateAsync(std::string_view bundleName, AssetName assetName,
                         std::function<void(const Location&)> found) {
  // The name is copied into a string because `assetName` is only a view, which may be gone by the
  // time the manager answers.
  Manager().LoadAsync(ResolveBundle(bundleName), [name = std::optional<std::string>(assetName),
                                                  found = std::move(found)](const LoadedAssetBundle* loaded) {
    Location location = LocateIn(loaded, name);
    if (location.bundle) {
      // The location shares ownership of the bundle, which keeps it alive until the next frame
      // even if the manager lets go of it.
      CommonUtility::StartTask(DeliverLater(std::move(location), found));
    } else {
      found(location);
    }
  });
}

bool IsCached(std::string_view bundleName) { return Manager().IsCached(ResolveBundle(bundleName)); }

void ClearBundle(std::string_view bundleName) { Manager().ClearAssetBundle(bundleName); }

void DeleteCachingData(std::string_view bundleName) { Manager().DeleteCachingData(bundleName); }

std::string GetFileSize(std::int64_t count) {
  // Units run from largest to smallest, so the first that fits is taken: 1536 passes over GB and
  // MB and becomes 1.5 KB.
  for (const auto& [unit, name] : kUnits) {
    if (count < unit) continue;
    // Rounding to hundredths comes after the unit is chosen, so one byte less than a megabyte
    // shows as 1024 in KB, not as 1 MB.
    const double hundredths = std::round(static_cast<double>(count) / unit * 100);
    return fmt::format("{} {}", hundredths / 100, name);
  }
  // Reached by zero and by negative counts, which are below even the one-byte unit.
  return "0 Bytes";
}

// In single precision, so a few bytes short of a whole number can count as that number.
std::int64_t GetMBSize(std::int64_t size) {
  return static_cast<std::int64_t>(static_cast<float>(size) / kMegabyte);
}

std::int64_t GetFileSize(std::string_view bundleName) {
  return Manager().BundleInfo().GetBundleFileSize(bundleName);
}

std::int64_t GetFileSize(const std::vector<std::string>& bundleSizeList) {
  return Manager().BundleInfo().GetBundleFileSize(bundleSizeList);
}

std::optional<std::string> FindImpossibleSize(const std::vector<std::string>& bundleSizeList) {
  for (const std::string& name : bundleSizeList) {
    if (!BundleFileInfo::IsPossibleSize(GetFileSize(name))) return name;
  }
  return std::nullopt;
}

bool CheckAvailableSpace(std::int64_t fileSize) {
  // The size is cut down to whole megabytes, so the comparison is strict: 10.5 MB counts as 10,
  // and 10 free megabytes are refused while 11 are enough.
  return BundleFileInfo::IsPossibleSize(fileSize) && GetMBSize(fileSize) < application::FreeSpaceMegabytes();
}

bool CheckAvailableSpace(std::string_view bundleName) { return CheckAvailableSpace(GetFileSize(bundleName)); }

bool CheckAvailableSpace(const std::vector<std::string>& bundleSizeList) {
  // One size below none would hide another one's bytes in the sum.
  return !FindImpossibleSize(bundleSizeList) && CheckAvailableSpace(GetFileSize(bundleSizeList));
}

}  // namespace MelvoUtility::ResourceLoad
