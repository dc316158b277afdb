#include "app/common_utility.h"
#include "app/seams.h"
#include "app/waits.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/resource_load.h"

namespace Melvo {
namespace {

// Unlike an awaited task, a task of its own may be stopped and leave no answer.
struct Answer {
  bool given = false;
  std::optional<std::string> error;
};

Task RunInto(std::shared_ptr<Answer> answer, TaskOf<std::optional<std::string>> download) {
  answer->error = co_await download;
  answer->given = true;
}

}  // namespace

void AssetBundleManager::DefaultBundleDownload() {
  _manifestDownloadDone = _filesizeInfoDownloadDone = _downloadListCheck = _availableSpaceCheck = false;
}

void AssetBundleManager::AddDownLoadList(const std::string& bundleName) {
  const std::string name = LowerCase(bundleName);
  if (!_assetBundleManifest || !_assetBundleManifest->HashOf(name).IsValid()) {
    console::Info("InValid : {}", bundleName);
  } else if (!IsCached(name) &&
             std::ranges::count(_downBundleList, bundleName, &DownloadBundleInfo::_bundleName) == 0) {
    _downBundleList.push_back({bundleName});
  }
}

Task AssetBundleManager::DefaultBundleDownLoad(float delayTime, DownloadCallback downloadCallback,
                                               TextCallback downloadFileDoneCallback,
                                               TextCallback errorCallback) {
  if (delayTime > 0) co_await WaitSecond::Get(delayTime);
  if (!std::exchange(_downloadListCheck, true)) _downBundleList.clear();

  const std::vector<std::string> names = PlannedNames();
  if (!_availableSpaceCheck && !names.empty()) {
    if (!ResourceLoad::CheckAvailableSpace(names)) {
      ShowMessage(Localise("STORAGE_FULL_ERR"), application::Quit);
      co_return;
    }
    _availableSpaceCheck = true;
  }

  const int count = static_cast<int>(names.size());
  const float totalBytes = std::max<std::int64_t>(ResourceLoad::GetFileSize(names), 1);
  float finishedBytes = 0;
  for (int i = 0; i < count && i < std::ssize(_downBundleList); ++i) {
    const std::string name = names[i];
    const float bytes = ResourceLoad::GetFileSize(name);
    const RateCallback report = [=](float rate) {
      downloadCallback(i, count, (finishedBytes + bytes * rate) / totalBytes, name);
    };

    if (!_downBundleList[i]._downloadDone) {
      const auto answer = std::make_shared<Answer>();
      _bundleDownLoadTask = CommonUtility::StartTask(RunInto(answer, FetchBundle(name, report)));
      co_await _bundleDownLoadTask;
      if (answer->error) errorCallback(*answer->error);
      if (answer->error || !answer->given) co_return;
      if (i < std::ssize(_downBundleList)) _downBundleList[i]._downloadDone = true;
      downloadFileDoneCallback(name);
    }
    report(1);
    finishedBytes += bytes;
  }
}

std::string AssetBundleManager::GetDownloadResourcesSize() const {
  return ResourceLoad::GetFileSize(ResourceLoad::GetFileSize(PlannedNames()));
}

std::vector<std::string> AssetBundleManager::PlannedNames() const {
  std::vector<std::string> names;
  for (const DownloadBundleInfo& entry : _downBundleList) names.push_back(entry._bundleName);
  return names;
}

}  // namespace Melvo
