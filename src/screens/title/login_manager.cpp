/*
 * Takes the title screen from launch to a playable state in a fixed chain of steps: SDK,
 * preferences, bundle lists, downloads, tables, then sound, fonts and saved data. LoginProcess
 * runs the steps one after another and checks after each whether the login was stopped. Failures
 * from exceptions and download callbacks meet in ErrorMsgProcess, which picks a message and calls
 * GiveUp; that stops the login and leaves the player a box that ends in quitting. Success is the
 * flag that Finish sets and StartLogin_Cor waits for.
 */
#include "screens/title/login_manager.h"

#include "app/common_utility.h"
#include "audio/sound_manager.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/asset_bundle_utility.h"
#include "content/bundles/bundle_cache.h"
#include "content/resource_load.h"
#include "data/rules/language_utility.h"
#include "data/rules/music_thema_info_utility.h"
#include "data/rules/preference_data_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/asset_names.h"
#include "engine/net/url.h"
#include "play/zirize_game_mode_utililty.h"
#include "scenes/scene_controll_manager.h"
#include "sdk/manager/zumo_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "ui/dialogs/message_box_utility.h"
#include "ui/text/font_utility.h"

namespace Melvo {
namespace {

// In seconds. The login waits this long after InitSdk without asking whether the SDK is ready.
constexpr float kSdkStartTime = 1;

AssetBundleManager& Bundles() { return AssetBundleManager::Instance(); }

void AddIfMissing(std::vector<std::string>& downloadList, std::string bundleName) {
  // Themes and songs can share a bundle, so a name already in the list is skipped as well as one
  // on the disk.
  if (ResourceLoad::IsCached(bundleName) || std::ranges::count(downloadList, bundleName) > 0) return;
  downloadList.push_back(std::move(bundleName));
}

// The address comes from the server, and must not name a program or a file of this machine.
void OpenStore() {
  const std::string url = PreferenceDataUtility::MarketUrl();
  if (IsWebOrMarketUrl(url)) application::OpenUrl(url);
}

// A table that the bundle lacks loads as an empty one, and the game cannot do without any of these.
void RequireTables(const CSVDataManager& tables) {
  const std::pair<const char*, std::size_t> rowCounts[] = {
      {"Language", tables.LANGUAGE.size()},
      {"KeyValueInfo", tables.KEYVALUEINFO.size()},
      {"MusicInfo", tables.MUSICINFO.size()},
      {"PlayerLevel", tables.PLAYERLEVELINFO.size()},
      {"MusicGroup", tables.MUSICGROUPINFO.size()},
      {"BonusBox", tables.BONUSBOXINFO.size()},
      {"BonusBoxReward", tables.BONUSBOX_REWARDINFO.size()},
      {"MusicThemaInfo", tables.MUSIC_THEMAINFO.size()}};
  for (const auto& [name, rows] : rowCounts) {
    // The bare name is enough, as LoadTables puts it into its message: an empty song table reads
    // "Table Load Fail : MusicInfo". The first empty table ends the check.
    if (rows == 0) throw std::runtime_error(name);
  }
}

}  // namespace

void LoginManager::StartLogin() {
  Init();
  // Ends an earlier run before the new one begins, so that two logins do not work on the same
  // bundles.
  StopLogin();
  _loginProcess = CommonUtility::StartTask(LoginProcess());
}

Task LoginManager::StartLogin_Cor() {
  // After a success this returns at once. Otherwise it begins the login afresh, even if one is
  // under way, and waits for as long as it takes.
  if (!_isLoginProcessSuccess) StartLogin();
  while (!_isLoginProcessSuccess) co_await NextFrame();
}

void LoginManager::StopLogin() {
  CommonUtility::StopTaskAndReset(_loginProcess);
  // The default download is stopped separately from the login task that waits for it.
  Bundles().DefaultBundleDownLoadStop();
}

void LoginManager::Restart() {
  StopLogin();
  SceneCtr().LoadScene(SceneType::Title, /*async=*/false);
}

void LoginManager::ErrorMsgProcess(const std::string& errorMsg) {
  // Only room on the disk can help then; the connection has done its part.
  if (errorMsg.starts_with(kStorageFullError))
    return GiveUp(LanguageUtility::GetDescription("STORAGE_FULL_ERR"));
  if (errorMsg.starts_with(kWriteFailError))
    return GiveUp(LanguageUtility::GetDescriptionFormat("CONTENT_WRITE_ERR", errorMsg));
  // Content in a folder on this machine fails by what is in the folder.
  if (IsFileUrl(AssetBundles::AssetBundleUtility::BundleServerURL()))
    return GiveUp(LanguageUtility::GetDescriptionFormat("CONTENT_FOLDER_ERR", errorMsg));
  GiveUp(LanguageUtility::GetDescriptionFormat("MSG_NETWORK_ERR_1", errorMsg));
}

void LoginManager::LoadingMessage(const std::string& msg, bool languageKey) {
  OnLoadingMessage(languageKey ? LanguageUtility::GetDescription(msg) : msg);
}

Task LoginManager::CheckTimeout(Callback<bool()> condition, Callback<void(bool)> onResult, float timeout) {
  // The condition is tested before the clock, so one that already holds reports false, for no
  // timeout, even with a limit of 0. Unscaled time keeps the limit true when the game's time is
  // slowed or paused.
  for (float waited = 0; !condition(); waited += Time().UnscaledDelta()) {
    if (waited >= timeout) co_return onResult(true);
    co_await NextFrame();
  }
  onResult(false);
}

Task LoginManager::CheckPolicy() { co_await NextFrame(); }

Task LoginManager::ZumoLogin() { co_await NextFrame(); }

Callback<void(const std::string&)> LoginManager::ErrorCallback() {
  return [this](const std::string& errorMsg) { ErrorMsgProcess(errorMsg); };
}

void LoginManager::GiveUp(std::string message, Action onConfirm) {
  // Comes first, so that no step goes on behind the message box and IsStopped can end the code
  // that called this.
  StopLogin();
  // However the game ends now, a launcher or a terminal learns that it did not start.
  Runtime::Current().Fail(message);
  // Runs the caller's action before quitting, which lets OpenStore open the page while the game is
  // still alive.
  const auto confirm = [onConfirm] {
    onConfirm();
    application::Quit();
  };
  MessageBoxUtility::MessageBoxConfirm(std::move(message), confirm, application::Quit);
}

Task LoginManager::LoginProcess() {
  // The order matters: the check reads the preferences, the downloads need the lists, the tables
  // come from an opened bundle, and the theme and music steps read those tables.
  static constexpr std::array kSteps{&LoginManager::StartSdk,
                                     &LoginManager::DownloadPreferences,
                                     &LoginManager::CheckPreferenceData,
                                     &LoginManager::DownloadManifest,
                                     &LoginManager::DownloadBundleList,
                                     &LoginManager::DefaultResourceDownload,
                                     &LoginManager::OpenDefaultBundles,
                                     &LoginManager::LoadTables,
                                     &LoginManager::ThemaResourceDownload,
                                     &LoginManager::MusicResourceDownload,
                                     &LoginManager::Finish};

  co_await NextFrame();
  AddPacketBaseCallback();
  for (const auto begin : kSteps) {
    try {
      // Both the call and the wait are inside the try, since a step may throw before it has
      // returned a task.
      Task step = (this->*begin)();
      co_await step;
    } catch (const std::exception& fault) {
      // Left alone it would end this task, and the title screen would wait for ever.
      ErrorMsgProcess(fault.what());
    }
    // A task that stops itself would go on up to its next wait.
    if (IsStopped()) co_return;
  }
}

Task LoginManager::StartSdk() {
  ZumoManager::Instance().InitSdk();
  co_await Seconds(kSdkStartTime);
}

Task LoginManager::DownloadPreferences() { return Bundles().PreferenceDataLoad(ErrorCallback()); }

Task LoginManager::CheckPreferenceData() {
  co_await NextFrame();
  // Maintenance is tested before the version, so a player with an old version sees the maintenance
  // message while both apply.
  if (PreferenceDataUtility::IsInspect()) {
    GiveUp(PreferenceDataUtility::InspectMessage());
  } else if (PreferenceDataUtility::IsUnderVersion()) {
    GiveUp(PreferenceDataUtility::NewVersionMessage(), OpenStore);
  }
}

Task LoginManager::DownloadManifest() {
  // Finish logs the matching "Bundle_DownLoad_End", so the span covers every download from the
  // manifest on.
  AnalyticsManager::Instance().LogEvent("Bundle_DownLoad_Start");
  return Bundles().ManifestFileInfoDownLoad(ErrorCallback());
}

Task LoginManager::DownloadBundleList() { return Bundles().DownloadListDataLoad(ErrorCallback()); }

Task LoginManager::DefaultResourceDownload() {
  std::vector<std::string> downloadList;
  for (const BundleDownloadInfoCSVData& row : Bundles().DefaultDownloadList()) {
    // Leaves out what is on the disk, so a second call fetches just what has gone missing.
    // OpenDefaultBundles relies on this for its repair.
    if (!ResourceLoad::IsCached(row.DownloadBundleName)) downloadList.push_back(row.DownloadBundleName);
  }
  return ResourceDownload(std::move(downloadList));
}

// Opening a damaged bundle deletes it, so that the download fetches it again; all are tried first, so that
// one download mends them all. A bundle that is damaged once more, as the server has it, stops the start.
Task LoginManager::OpenDefaultBundles() {
  // Two openings allow one repair between them: open, fetch what was deleted, open again.
  constexpr int kOpenings = 2;
  std::vector<std::string> needed;
  for (const auto name :
       {CSVDataManager::CSV_BUNDLE_PATH, SOUND_RESOUCE_PATH, FontUtility::FONT_RESOUCE_PATH}) {
    needed.emplace_back(name);
  }
  for (const auto& row : Bundles().DefaultDownloadList()) needed.push_back(row.DownloadBundleName);

  std::string damaged;
  for (int opening = 1; opening <= kOpenings; ++opening) {
    Task open = Bundles().LoadCommonBundle(needed);
    co_await open;
    // Finds the first bundle that did not open; names are put in lower case for this lookup. The
    // rest have been tried by then, so one name is enough for the message.
    const auto unopened = std::ranges::find_if(
        needed, [](const std::string& name) { return !Bundles().LoadInternal(LowerCase(name)); });
    if (unopened == needed.end()) co_return;
    damaged = *unopened;
    // Leaves before another download, as there would be no opening after it to use the result.
    if (opening == kOpenings) break;
    Task fetch = DefaultResourceDownload();
    co_await fetch;
    // A download that failed has shown its own message, so none is added here.
    if (IsStopped()) co_return;
  }
  ErrorMsgProcess("Bundle Load Fail : " + damaged);
}

Task LoginManager::LoadTables() {
  try {
    CSVDataManager::Instance().LoadCSVData();
    RequireTables(CSVDataManager::Instance());
  } catch (const std::exception& fault) {
    // Caught here rather than in LoginProcess so that the message says that a table was at fault.
    co_return ErrorMsgProcess(fmt::format("Table Load Fail : {}", fault.what()));
  }
  Task testDevices = Bundles().TestDeviceDataLoad();
  co_await testDevices;
  // Follows the loading of the test devices, so that their list is there when the ads start.
  ADManager::Instance().Init();
}

Task LoginManager::ThemaResourceDownload() {
  std::vector<std::string> downloadList;
  for (const MusicThemaInfoCSVData& thema : MusicThemaInfoUtility::ThemaTableData()) {
    // Themes up to kBuiltInThema need no download and are passed over.
    if (thema.Index <= MusicThemaInfoUtility::kBuiltInThema) continue;
    AddIfMissing(downloadList, MusicThemaInfoUtility::IngameThemaBundle(thema.BundleName));
  }
  return ResourceDownload(std::move(downloadList));
}

Task LoginManager::MusicResourceDownload() {
  std::vector<std::string> downloadList;
  for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
    // Of the songs, those in use with a Special stage count, and for them the preview bundle alone
    // is fetched.
    if (!song.Use || song.StageType != StageType::Special) continue;
    AddIfMissing(downloadList, Mode::Zirize::ZirizeGameModeUtililty::PreviewBundle(song));
  }
  return ResourceDownload(std::move(downloadList));
}

Task LoginManager::Finish() {
  // Sounds and fonts come from bundles that OpenDefaultBundles has opened, so this cannot move
  // ahead of that step.
  SoundManager::Instance().LoadDefaultSound();
  FontUtility::LoadFontBundleResource();
  AnalyticsManager::Instance().LogEvent("Bundle_DownLoad_End");
  OffLineDataManager::Instance().LoadGameData();
  RemovePacketBaseCallback();
  // Set last, because StartLogin_Cor lets its caller go on as soon as it sees the flag, and the
  // saved data must be loaded by then.
  _isLoginProcessSuccess = true;
  co_return;
}

// The list is taken by value, so the coroutine keeps its own copy across its waits. An empty list
// raises no download events and costs one frame.
Task LoginManager::ResourceDownload(std::vector<std::string> downloadList) {
  if (!downloadList.empty()) {
    OnDownloadStart();
    // Such a size would slip a download past the test below; it is the server's fault, not the disk's.
    if (const std::optional<std::string> name = ResourceLoad::FindImpossibleSize(downloadList)) {
      co_return ErrorMsgProcess("Invalid Bundle Size : " + *name);
    }
    // Tested before the first byte is fetched, so a full disk is reported without a half-finished
    // download.
    if (!ResourceLoad::CheckAvailableSpace(downloadList)) {
      co_return GiveUp(LanguageUtility::GetDescription("STORAGE_FULL_ERR"));
    }
    const int count = static_cast<int>(downloadList.size());
    // std::ref passes OnProgress itself instead of a copy. The last callback reports the end: for
    // 5 bundles it sends 5 of 5 with a fraction of 1 and no name.
    Task download = Bundles().BundleDownLoad(downloadList, std::ref(OnProgress), ErrorCallback(),
                                             [this, count] { OnProgress(count, count, 1, ""); });
    co_await download;
    // An error has stopped the login through ErrorCallback by now, so OnDownloadCompleted is not
    // raised for a failed download.
    if (IsStopped()) co_return;
    OnDownloadCompleted();
  }
  co_await NextFrame();
}

}  // namespace Melvo
