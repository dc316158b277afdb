#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "content/bundles/bundle_cache.h"
#include "content/downloaded_lists.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"

namespace Melvo {

struct LoadedAssetBundle {
  std::shared_ptr<Bundle> _assetBundle;
};

// Owns the downloaded content: the manifest, the cache and the bundles in memory. The game takes its assets
// through ResourceLoad.
//
// A load that fails answers null. A download that fails gives one text to its error callback; nothing is
// retried. Every callback may be absent.
class AssetBundleManager {
 public:
  using LoadCallback = Callback<void(const LoadedAssetBundle*)>;
  using TextCallback = Callback<void(const std::string&)>;
  using RateCallback = Callback<void(float rate)>;
  using DownloadCallback =
      Callback<void(int currentCount, int totalCount, float rate, const std::string& fileName)>;
  using LoadedBundles = std::map<std::string, LoadedAssetBundle, std::less<>>;

  static AssetBundleManager& Instance() { return Service<AssetBundleManager>(); }

  // Null until a manifest step has succeeded.
  const BundleManifest* AssetBundleManifest() const { return _assetBundleManifest.get(); }
  const std::vector<BundleDownloadInfoCSVData>& DefaultDownloadList() const;
  const LoadedBundles& LoadedAssetBundles() const { return _loadedAssetBundles; }
  const AssetBundleInfo& BundleInfo() const { return _cache.Info(); }

  // Loading. A record lasts until its bundle is cleared.

  // These take a name in any letter case.
  const LoadedAssetBundle* Load(std::string_view bundleName);
  Task LoadCommonBundle(std::vector<std::string> loadBundleList);
  // Assets already taken from a cleared bundle stay usable.
  void ClearAssetBundle(std::string_view bundleName);
  void ClearAssetBundleAll();
  void DeleteCachingData(std::string_view bundleName);

  // These take the final, lower-case name.
  // These two only look among the bundles that are loaded.
  const LoadedAssetBundle* LoadInternal(std::string_view bundleName) const;
  const LoadedAssetBundle* LoadSync(std::string_view bundleName) const { return LoadInternal(bundleName); }
  // Calls back inside the call when the bundle is loaded already, not cached or damaged.
  void LoadAsync(std::string bundleName, LoadCallback callback);
  Task LoadAsyncBundle(std::string bundleName, LoadCallback callback = {});
  // One after another; and all at once, calling back when each has answered.
  Task LoadAsyncDependencies(std::string bundleName);
  Task LoadAsyncDependencies(std::string bundleName, Action callback);
  // Without a manifest, any cached file counts as current.
  bool IsCached(std::string_view bundleName) const;
  Hash128 GetAssetBundleHash(std::string_view bundleName) const;

  // The manifest's first variant of the name's base, or else the name itself.
  std::string GetRemapVariantName(std::string_view assetBundleName) const;
  // Deletes the cached bundles that the manifest no longer lists.
  void HashCachingDataDelete();

  // Downloading, from the selected server's folder for this platform.

  // The manifest and the size list, unless both are at hand. Each that fails is reported.
  Task ManifestFileInfoDownLoad(TextCallback errorCallback);
  // These three fill DownloadedLists. Test devices that cannot be had are none, and no error.
  Task PreferenceDataLoad(TextCallback errorCallback);
  Task DownloadListDataLoad(TextCallback errorCallback);
  Task TestDeviceDataLoad();
  // One by one, up to the first error. A bundle that is cached and current is not fetched.
  Task BundleDownLoad(std::vector<std::string> downList, DownloadCallback downloadCallback,
                      TextCallback errorCallback, Action doneCallback);
  Task BundleDownLoad(std::string bundleName, RateCallback progressCallback, TextCallback errorCallback);
  // Stops the downloads that run as tasks of their own.
  void DefaultBundleDownLoadStop();
  // Whether the download list names a bundle that is not cached.
  bool IsDownloadBundle() const;
  // Waits until the device is online.
  Task IsValidNetworkState();

  // The default download: a plan of bundles, with progress weighted by their sizes.

  // Makes the next manifest step fetch again, and the next default download start a new plan.
  void DefaultBundleDownload();
  // Plans a bundle that the manifest lists and that is not current.
  void AddDownLoadList(const std::string& bundleName);
  // Its first run only empties the plan. A later run resumes where the last one failed.
  Task DefaultBundleDownLoad(float delayTime, DownloadCallback downloadCallback,
                             TextCallback downloadFileDoneCallback, TextCallback errorCallback);
  // The size of the plan, as a text.
  std::string GetDownloadResourcesSize() const;

 private:
  struct DownloadBundleInfo {
    std::string _bundleName;
    bool _downloadDone = false;
  };

  const LoadedAssetBundle* Keep(const std::string& bundleName, std::shared_ptr<Bundle> bundle);
  bool IsLoading(const std::string& bundleName) const;
  std::vector<std::string> DependenciesOf(std::string_view bundleName) const;
  Task FetchManifestAndSizes();
  // Answers the error text, or none.
  TaskOf<std::optional<std::string>> FetchBundle(std::string bundleName, RateCallback progressCallback);
  std::vector<std::string> PlannedNames() const;

  BundleCache _cache;
  std::shared_ptr<BundleManifest> _assetBundleManifest;
  LoadedBundles _loadedAssetBundles;
  // Held by the tasks that are loading them, so an entry expires even when its task is stopped.
  std::map<std::string, std::weak_ptr<Bundle>> _asyncloadingBundle;

  bool _manifestDownloadDone = false;
  bool _filesizeInfoDownloadDone = false;
  // What a folder said of the manifest; why the size list was not stored, when the disk failed or a folder
  // said why.
  std::string _manifestFetchError;
  std::string _sizeListError;
  TaskHandle _manifestFileInfoTask;

  std::vector<DownloadBundleInfo> _downBundleList;
  bool _downloadListCheck = false;
  bool _availableSpaceCheck = false;
  TaskHandle _bundleDownLoadTask;
};

}  // namespace Melvo
