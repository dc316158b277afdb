/*
 * Opens bundles from the cache and holds each loaded one in a map by name until it is cleared.
 * Load does so at once, LoadAsyncBundle over frames; both end in Keep, so a name has one record. A
 * load under way is marked in _asyncloadingBundle, and a second one for that name waits for it.
 * Pointers handed out lead into the map, so they end with the record when it is cleared.
 */
#include "content/bundles/asset_bundle_manager.h"

#include "app/common_utility.h"
#include "app/waits.h"

namespace Melvo {
namespace {

constexpr float kDependencyPollSeconds = 0.1f;

}  // namespace

const LoadedAssetBundle* AssetBundleManager::Load(std::string_view bundleName) {
  // LoadInternal looks for the name exactly as given, so it is lowered first: "UI" and "ui" then
  // share a record.
  const std::string name = LowerCase(bundleName);
  const LoadedAssetBundle* loaded = LoadInternal(name);
  return loaded ? loaded : Keep(name, _cache.Open(name));
}

const LoadedAssetBundle* AssetBundleManager::LoadInternal(std::string_view bundleName) const {
  const auto found = _loadedAssetBundles.find(bundleName);
  return found == _loadedAssetBundles.end() ? nullptr : &found->second;
}

void AssetBundleManager::LoadAsync(std::string bundleName, LoadCallback callback) {
  // The coroutine takes both by value, so they live on in its frame after the caller has returned.
  CommonUtility::StartTask(LoadAsyncBundle(std::move(bundleName), std::move(callback)));
}

// Uses the name as it comes, without lowering it, so callers must pass it in the form that the map
// is keyed by. The callback is called whether or not a bundle was found, with null if the cache
// opened none.
Task AssetBundleManager::LoadAsyncBundle(std::string bundleName, LoadCallback callback) {
  while (IsLoading(bundleName) && !LoadInternal(bundleName)) co_await NextFrame();

  // After a load that came to nothing, this one tries for itself.
  if (!LoadInternal(bundleName)) {
    std::shared_ptr<Bundle> bundle = _cache.Open(bundleName);
    if (bundle) {
      // The mark does not own the bundle; this coroutine does. If the task is destroyed during the
      // wait, the mark expires with the last owner, and IsLoading no longer holds others back.
      _asyncloadingBundle[bundleName] = bundle;
      co_await NextFrame();
      // No wait lies between this line and Keep, so a load that was waiting finds the mark gone
      // and the record in place.
      _asyncloadingBundle.erase(bundleName);
      Keep(bundleName, std::move(bundle));
    }
  }
  callback(LoadInternal(bundleName));
}

// Loads one bundle after another, each starting when the one before is done. The list is taken by
// value because it must outlive the waits.
Task AssetBundleManager::LoadCommonBundle(std::vector<std::string> loadBundleList) {
  for (const std::string& name : loadBundleList) {
    Task load = LoadAsyncBundle(LowerCase(name));
    co_await load;
  }
}

Task AssetBundleManager::LoadAsyncDependencies(std::string bundleName) {
  return LoadCommonBundle(DependenciesOf(bundleName));
}

Task AssetBundleManager::LoadAsyncDependencies(std::string bundleName, Action callback) {
  const std::vector<std::string> dependencies = DependenciesOf(bundleName);
  // Shared with the callbacks, which belong to tasks of their own. Three dependencies start it at
  // 3, each answer takes one off, even a null one, and `callback` runs at the first poll that
  // finds 0. With no dependencies it runs without a wait.
  const auto unanswered = std::make_shared<std::size_t>(dependencies.size());
  for (const std::string& name : dependencies) {
    // These loads run side by side, unlike those of LoadCommonBundle.
    LoadAsync(name, [unanswered](const LoadedAssetBundle*) { --*unanswered; });
  }
  while (*unanswered > 0) co_await WaitSecond::Get(kDependencyPollSeconds);
  callback();
}

void AssetBundleManager::ClearAssetBundle(std::string_view bundleName) {
  // Takes the record out of the map before the unload; an unknown name gives an empty handle, and
  // nothing happens.
  const auto record = _loadedAssetBundles.extract(LowerCase(bundleName));
  if (record) record.mapped()._assetBundle->Unload();
}

void AssetBundleManager::ClearAssetBundleAll() {
  // Unloaded before the clear, which by itself would only drop this map's share of each bundle.
  for (const auto& [name, loaded] : _loadedAssetBundles) loaded._assetBundle->Unload();
  _loadedAssetBundles.clear();
}

bool AssetBundleManager::IsCached(std::string_view bundleName) const {
  // A new hash in the manifest makes an old file count as not cached. Without a manifest both
  // sides are the recorded hash, so the file alone decides.
  return _cache.HasFile(bundleName) &&
         GetAssetBundleHash(bundleName) == BundleInfo().GetBundleHash(bundleName);
}

Hash128 AssetBundleManager::GetAssetBundleHash(std::string_view bundleName) const {
  return _assetBundleManifest ? _assetBundleManifest->HashOf(bundleName)
                              : BundleInfo().GetBundleHash(bundleName);
}

std::string AssetBundleManager::GetRemapVariantName(std::string_view assetBundleName) const {
  if (_assetBundleManifest) {
    // The dot stays in the base: "ui.sd" gives "ui.", which matches "ui.hd" but not "uimap.hd". A
    // name without a dot gets one, and the first match in the manifest's order wins.
    const std::string base = std::string(assetBundleName.substr(0, assetBundleName.find('.'))) + '.';
    for (const std::string& variant : _assetBundleManifest->NamesWithVariant()) {
      if (variant.starts_with(base)) return variant;
    }
  }
  return std::string(assetBundleName);
}

void AssetBundleManager::DeleteCachingData(std::string_view bundleName) {
  _cache.Delete(LowerCase(bundleName));
}

void AssetBundleManager::HashCachingDataDelete() {
  // Without a manifest no record can be told to be out of date, so nothing is deleted.
  if (!_assetBundleManifest) return;
  for (const std::string& name : BundleInfo().RecordedBundles()) {
    // Only bundles without a valid hash in the manifest go; one whose hash merely differs stays,
    // and IsCached turns it down.
    if (!_assetBundleManifest->HashOf(name).IsValid()) _cache.Delete(name);
  }
}

// A record that is there already stays.
const LoadedAssetBundle* AssetBundleManager::Keep(const std::string& bundleName,
                                                  std::shared_ptr<Bundle> bundle) {
  if (!bundle) return nullptr;
  // try_emplace gives the row that was added or the one already there. In the second case the new
  // bundle is let go, as when Load kept the same name during an asynchronous load's wait.
  return &_loadedAssetBundles.try_emplace(bundleName, LoadedAssetBundle{std::move(bundle)}).first->second;
}

bool AssetBundleManager::IsLoading(const std::string& bundleName) const {
  const auto found = _asyncloadingBundle.find(bundleName);
  return found != _asyncloadingBundle.end() && !found->second.expired();
}

std::vector<std::string> AssetBundleManager::DependenciesOf(std::string_view bundleName) const {
  return _assetBundleManifest ? _assetBundleManifest->DependenciesOf(bundleName) : std::vector<std::string>();
}

}  // namespace Melvo
