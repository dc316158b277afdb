#include "app/common_utility.h"
#include "app/game_manager.h"
#include "app/network_reachability_state.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/asset_bundle_utility.h"
#include "content/bundles/server_layout.h"
#include "content/csv/csv_utility.h"
#include "content/encryption_utility.h"
#include "content/resource_load.h"
#include "engine/net/fetch.h"
#include "engine/net/url.h"

namespace Melvo {
namespace {

using namespace AssetBundles;

constexpr char kNoManifest[] = "Manifest Download Fail";

std::string AddressOf(std::string_view fileName) {
  return fmt::format("{}{}/{}", AssetBundleUtility::BundleServerURL(), AssetBundleUtility::GetPlatformName(),
                     PercentEncodePath(fileName));
}

// A folder's error names its file, which the report then keeps; a server's stays in the log.
std::string FolderError(const std::string& fetchError) {
  return IsFileUrl(AssetBundleUtility::BundleServerURL()) ? fetchError : std::string();
}

std::string WithCause(std::string_view report, const std::string& cause) {
  return cause.empty() ? std::string(report) : fmt::format("{} : {}", report, cause);
}

std::shared_ptr<BundleManifest> ReadManifest(const Bytes& enciphered) {
  std::optional<Bytes> plain = EncryptionUtility::DecryptData(enciphered, EncryptType::File);
  const std::shared_ptr<Bundle> bundle = plain ? Bundle::FromMemory(std::move(*plain)) : nullptr;
  return bundle ? bundle->Load<BundleManifest>(BundleManifest::kAssetName) : nullptr;
}

// `table` is replaced only by a list that has arrived and parses.
template <class Table>
Task LoadList(std::string_view fileName, Table (*deserialize)(std::string_view), Table* table,
              AssetBundleManager::TextCallback errorCallback) {
  const Fetch fetch(AddressOf(fileName), kMostUnlistedBytes);
  while (!fetch.IsDone()) co_await NextFrame();

  std::string error = fetch.Error();
  try {
    if (error.empty()) *table = deserialize(fetch.Text());
  } catch (const DataParserException& fault) {
    error = fmt::format("{} {}", fault.what(), fileName);
  }
  if (!error.empty()) errorCallback(error);
}

}  // namespace

const std::vector<BundleDownloadInfoCSVData>& AssetBundleManager::DefaultDownloadList() const {
  return DownloadedLists::Instance().DownloadBundleList;
}

Task AssetBundleManager::ManifestFileInfoDownLoad(TextCallback errorCallback) {
  if (_manifestDownloadDone && _filesizeInfoDownloadDone) co_return;
  _manifestFileInfoTask = CommonUtility::StartTask(FetchManifestAndSizes());
  co_await _manifestFileInfoTask;

  if (!_assetBundleManifest) errorCallback(WithCause(kNoManifest, _manifestFetchError));
  if (!_filesizeInfoDownloadDone)
    errorCallback(_sizeListError.empty() ? "FilesizeInfo Download Fail" : _sizeListError);
}

Task AssetBundleManager::FetchManifestAndSizes() {
  _assetBundleManifest = nullptr;
  _manifestDownloadDone = _filesizeInfoDownloadDone = false;
  _manifestFetchError.clear();
  _sizeListError.clear();

  const std::string address = AddressOf(AssetBundleUtility::GetPlatformName());
  const Fetch manifest(address, kMostUnlistedBytes);
  while (!manifest.IsDone()) co_await NextFrame();
  if (!manifest.Error().empty()) {
    console::Warning("{}\nError : {}", address, manifest.Error());
    _manifestFetchError = FolderError(manifest.Error());
    co_return;
  }
  _assetBundleManifest = ReadManifest(manifest.Body());
  _manifestDownloadDone = _assetBundleManifest != nullptr;

  const Fetch sizes(AddressOf(kSizeListFileName), kMostUnlistedBytes);
  while (!sizes.IsDone()) co_await NextFrame();
  if (!sizes.Error().empty()) {
    _sizeListError = WithCause("FilesizeInfo Download Fail", FolderError(sizes.Error()));
    co_return;
  }
  if (const std::error_code error = _cache.Info().ReplaceBundleSizeFile(sizes.Body())) {
    _sizeListError = fmt::format("{} : {}", DescribeWriteError(error), kSizeListFileName);
    co_return;
  }
  _filesizeInfoDownloadDone = true;
}

Task AssetBundleManager::PreferenceDataLoad(TextCallback errorCallback) {
  return LoadList(kPreferenceDataFileName, CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>,
                  &DownloadedLists::Instance().PreferenceData, std::move(errorCallback));
}

Task AssetBundleManager::DownloadListDataLoad(TextCallback errorCallback) {
  return LoadList(kDownloadListDataFileName, CSVUtility::DeserializeList<BundleDownloadInfoCSVData>,
                  &DownloadedLists::Instance().DownloadBundleList, std::move(errorCallback));
}

Task AssetBundleManager::TestDeviceDataLoad() {
  auto* devices = &DownloadedLists::Instance().TestDeviceList;
  return LoadList(kTestDeviceDataFileName, CSVUtility::DeserializeList<TestDeviceCSVData>, devices,
                  [devices](const std::string&) { devices->clear(); });
}

Task AssetBundleManager::BundleDownLoad(std::vector<std::string> downList, DownloadCallback downloadCallback,
                                        TextCallback errorCallback, Action doneCallback) {
  const int total = static_cast<int>(downList.size());
  for (int i = 0; i < total; ++i) {
    const RateCallback report = [&](float rate) { downloadCallback(i + 1, total, rate, ""); };
    auto download = FetchBundle(downList[i], report);
    const std::optional<std::string> error = co_await download;
    if (error) {
      errorCallback(*error);
      co_return;
    }
    report(1);
  }
  doneCallback();
}

Task AssetBundleManager::BundleDownLoad(std::string bundleName, RateCallback progressCallback,
                                        TextCallback errorCallback) {
  auto download = FetchBundle(std::move(bundleName), std::move(progressCallback));
  const std::optional<std::string> error = co_await download;
  if (error) errorCallback(*error);
}

TaskOf<std::optional<std::string>> AssetBundleManager::FetchBundle(std::string bundleName,
                                                                   RateCallback progressCallback) {
  if (!_assetBundleManifest) co_return kNoManifest;
  const std::string name = LowerCase(bundleName);
  if (!BundleCache::IsSafeName(name)) co_return "Invalid Bundle Name : " + bundleName;
  const Hash128 hash = _assetBundleManifest->HashOf(name);
  if (BundleInfo().GetBundleHash(name) == hash && ResourceLoad::IsCached(bundleName)) co_return std::nullopt;

  // A body longer than the size list says is not that bundle, and is not read to its end.
  const Fetch fetch(AddressOf(name), BundleInfo().MostBundleBytes(name));
  while (!fetch.IsDone()) {
    progressCallback(fetch.Progress());
    if (!GameManager::NetworkState().IsOnLine()) co_return "Network NotReachable";
    co_await NextFrame();
  }
  if (!fetch.Error().empty()) co_return fetch.Error() + " " + bundleName;
  if (fetch.Body().empty()) co_return "Not Found Bundle : " + bundleName;

  const std::optional<std::string> error = _cache.Store(name, fetch.Body(), hash);
  if (error) co_return fmt::format("{} : {}", *error, bundleName);
  ClearAssetBundle(name);
  co_return std::nullopt;
}

void AssetBundleManager::DefaultBundleDownLoadStop() {
  CommonUtility::StopTask(_manifestFileInfoTask);
  CommonUtility::StopTask(_bundleDownLoadTask);
}

bool AssetBundleManager::IsDownloadBundle() const {
  return std::ranges::any_of(DefaultDownloadList(), [](const BundleDownloadInfoCSVData& row) {
    return !ResourceLoad::IsCached(row.DownloadBundleName);
  });
}

Task AssetBundleManager::IsValidNetworkState() {
  while (!GameManager::NetworkState().IsOnLine()) co_await NextFrame();
}

}  // namespace Melvo
