/*
 * Launches the whole game and follows it from the title to the lobby, or to the message box that
 * stops it. The StartUp tests put a local HTTP server in front of a private copy of the packed
 * content, then damage files, forge lists or set faults before or during a launch. They judge the
 * outcome by the requests the server saw, the box on the screen and the files in the data folder.
 * That folder outlasts a launch within a test, so a second launch finds the bundles of the first.
 * Taking the requests also empties their list, so tests take them once before the part they
 * measure. The Title tests need no server and look at the scenery, the back key and the music.
 */
#include <sys/stat.h>

#include "app/common_utility.h"
#include "app/game_manager.h"
#include "audio/sound_manager.h"
#include "content/bundles/asset_bundle_info.h"
#include "content_tool/pack/publish.h"
#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/aes.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/files.h"
#include "engine/net/url.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/title/login_manager.h"
#include "screens/title/title_scene.h"
#include "support/content_server.h"
#include "support/drawn_parts.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/languages.h"
#include "support/listening.h"

namespace Melvo {
namespace {

using namespace testing;
using namespace testing_support;
namespace fs = std::filesystem;

// However the game ended once the box was shown, its program fails with the box's own text.
void ExpectToFailWithTheBoxsText(const Game& game, std::string_view message) {
  const std::optional<std::string>& failure = Runtime::Current().FailReason();
  // Leaves this helper before the empty optional would be read below.
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr(message));
  EXPECT_THAT([&] { game.ThrowIfStopped(); }, ThrowsMessage<ShownFailure>(Eq(*failure)));
}

// The game in front of an HTTP server with a copy of the packed content.
class StartUp : public JourneyTest {
 protected:
  // The folder and the server are members, so both exist before this body runs and the address can
  // be asked for here.
  StartUp() {
    fs::copy(BuildDir() / "content", served.Path(), fs::copy_options::recursive);
    options.contentUrl = server.Url();
    options.echoLevel = console::Level::Error;
  }

  static std::string Read(const fs::path& file) {
    return std::string(AsText(ReadFile(file, kAnySize).value()));
  }
  static void Write(const fs::path& file, std::string_view text) {
    ASSERT_FALSE(FileReplacer{.sync = false}.Replace(file, AsBytes(text)));
  }

  // The key must be in the table, below its first line, and its value must be the last column,
  // since all up to the line's end is replaced.
  void SetPreference(std::string_view key, std::string_view value) {
    const fs::path file = served.Path() / "Linux/PreferenceData.csv";
    std::string table = Read(file);
    // The 2 stands for the line break and the comma around the key: with "\nINSPECT," found at 10,
    // the value starts at 10 + 7 + 2 = 19.
    const std::size_t start = table.find(fmt::format("\n{},", key)) + key.size() + 2;
    Write(file, table.replace(start, table.find('\n', start) - start, value));
  }

  // Deciphers a served file, has it changed, and enciphers the change.
  void Rewrite(const fs::path& file, const std::function<Bytes(Bytes)>& edit) {
    const std::string key = options.ReadSettings().Text("fileKey");
    // A file that cannot be deciphered leaves this empty, and value() below then throws before the
    // edit is called.
    const std::optional<Bytes> plain = engine::AesDecrypt(ReadFile(file, kAnySize).value(), AsBytes(key));
    Write(file, AsText(engine::AesEncrypt(edit(plain.value()), AsBytes(key)).value()));
  }

  // Launches, and expects the title to stop at that message and to quit when `answer` is pressed.
  void ExpectRefusal(std::string_view message, std::string_view answer = "ClickConfirmBtn") {
    Launch();
    // The three further seconds give a start that goes on behind the box time to show itself, by
    // leaving the title, finishing the login or quitting.
    Steps(fmt::format("until text {}\nwait 3", message));
    EXPECT_EQ(Scenes().ActiveName(), "Title");
    EXPECT_FALSE(LoginManager::Instance().IsLoginProcessSuccess());
    EXPECT_FALSE(HasQuit());
    Steps(fmt::format("press MessageBox.{}\nwait 0.5", answer));
    EXPECT_TRUE(HasQuit());
    // Comes after the quit, because the reason is looked up in the game that has ended.
    ExpectToFailWithTheBoxsText(*game, message);
  }

  // Declared before the server, which is built from its path; the server is therefore also
  // destroyed first, while the folder still exists.
  TempFolder served;
  ContentServer server{served.Path()};
};

TEST_F(StartUp, TheFirstStartDownloadsEveryBundleAndTheSecondNone) {
  Launch();
  RunScript("first_start.txt");
  // Each served file is asked for exactly once, in whatever order.
  EXPECT_THAT(server.TakeRequests(), UnorderedElementsAreArray(ListFiles(served.Path())));
  std::vector<std::string> milestones = AnalyticsEvents();
  std::erase_if(milestones, [](const std::string& event) {
    return !event.starts_with("Bundle_") && !event.starts_with("Analyze");
  });
  EXPECT_THAT(milestones, ElementsAre("Bundle_DownLoad_Start", "Bundle_DownLoad_End",
                                      "AnalyzeAudioTrack_Start", "AnalyzeAudioTrack_End"));

  // The odd amount of gold shows at the end that the second start read this save.
  PrepareSave([](LocalGameData& save) { save._playerInfoData.Gold = 77; });
  Launch();
  LoginManager::Instance().OnDownloadStart.Add([] { ADD_FAILURE() << "a download started"; });
  Arrive("Lobby");
  // These five lists are fetched at each start, in this order, since they tell whether anything
  // has changed; no bundle follows them.
  EXPECT_THAT(server.TakeRequests(),
              ElementsAre("Linux/PreferenceData.csv", "Linux/Linux", "Linux/bundlefileInfo.data",
                          "Linux/DownloadList.csv", "Linux/TestDeviceData.csv"));
  EXPECT_EQ(DataManager::PlayerInfo().Gold, 77);
  // The title's listeners must be gone with its scene, or a later event would reach a screen that
  // no longer exists.
  EXPECT_TRUE(LoginManager::Instance().OnProgress.IsEmpty());
  EXPECT_TRUE(SoundManager::Instance().OnAnalyzeFailed.IsEmpty());
}

TEST_F(StartUp, ARepeatedDownloadIsListedTwiceAndSharedSceneryOrPreviewsOnce) {
  const fs::path downloadList = served.Path() / "Linux/DownloadList.csv";
  // The sound bundle is in the list already, so this row makes it appear twice.
  Write(downloadList, Read(downloadList) + "6,sound\n");
  // Holds the sequence after the tables have loaded and before it lists scenery and previews,
  // which leaves time to change the tables below.
  server.SetFault("Linux/TestDeviceData.csv", ContentServer::Fault::Stall);
  Launch();
  LoginManager& login = LoginManager::Instance();
  std::vector<int> listLengths;
  login.OnDownloadStart.Add([&] { listLengths.push_back(0); });
  // Each start of a download opens an entry and its progress fills in the length, so back() needs
  // the start to come first.
  login.OnProgress.Add([&](int, int maxCount, float, const std::string&) { listLengths.back() = maxCount; });

  // The tables are in, and the scenery and previews not yet listed.
  CSVDataManager& tables = CSVDataManager::Instance();
  driver->Until([&] { return tables.LoadedDone(); });
  // A copy, not a reference: adding to the vector may move its elements. Only the index is
  // changed, so both rows name the same scenery.
  MusicThemaInfoCSVData thema = tables.MUSIC_THEMAINFO.back();
  thema.Index += 10;
  tables.MUSIC_THEMAINFO.push_back(thema);
  MusicInfoCSVData special =
      *std::ranges::find(tables.MUSICINFO, StageType::Special, &MusicInfoCSVData::StageType);
  special.Index += 100;
  tables.MUSICINFO.push_back(special);
  server.SetFault("Linux/TestDeviceData.csv", ContentServer::Fault::None);

  driver->Until([&] { return login.IsLoginProcessSuccess(); });
  // Six is the usual five plus the repeated row. The other two lists add up to 3 + 4 = 7, the
  // number of requests below, so the doubled rows added none.
  EXPECT_THAT(listLengths, ElementsAre(6, 3, 4));
  std::vector<std::string> requests = server.TakeRequests();
  std::erase_if(requests, [](const std::string& file) {
    return !file.starts_with("Linux/thema/ingamebg/") && !file.starts_with("Linux/media/");
  });
  EXPECT_EQ(requests.size(), 7u);
  EXPECT_EQ(std::set(requests.begin(), requests.end()).size(), requests.size());
}

TEST_F(StartUp, TheGaugeFollowsASlowDownload) {
  // The font is the second file of the list, and a stalled answer keeps the gauge where it can be
  // read.
  server.SetFault("Linux/font", ContentServer::Fault::Stall);
  Launch();
  // Half of the second of five files has come, or all of that but the last buffer.
  driver->Until([&] { return Shows("2/5") && (Shows("49%") || Shows("50%")); });
  server.SetFault("Linux/font", ContentServer::Fault::None);
  Arrive("Lobby");
}

// The count places the file in its list; the percent and the bar are the file's own.
TEST_F(StartUp, TheGaugeShowsTheRateOfTheFileInHand) {
  Launch();
  Steps("until scene Title\nwait 0.1");
  const TitleScene& title = *Scenes().ActiveRoot().GetInChildren<TitleScene>();
  // The percent is cut off, not rounded: 0.456 gives "45%". The bar keeps the exact rate.
  const struct {
    int current, max;
    float rate;
    std::string_view count, percent;
  } kCases[] = {{3, 10, 0.456f, "3/10", "45%"}, {2, 5, 0.5f, "2/5", "50%"}, {4, 4, 1, "4/4", "100%"}};
  for (const bool trackTest : {false, true}) {
    for (const auto& [current, max, rate, count, percent] : kCases) {
      SCOPED_TRACE(fmt::format("{} {}", trackTest, count));
      if (trackTest) {
        // The event is raised by hand and the texts are read without a frame in between, so no
        // real progress can overwrite them.
        SoundManager::Instance().OnAnalyzeProgress(current, max, rate, "track");
      } else {
        LoginManager::Instance().OnProgress(current, max, rate, "csvdata");
      }
      EXPECT_EQ(title.textDownloadCount->GetText(), count);
      EXPECT_EQ(title.textDownloadPercent->GetText(), percent);
      EXPECT_EQ(title.spriteDownloadLoadingBar->fillAmount, rate);
    }
  }
  Arrive("Lobby");
}

TEST_F(StartUp, MaintenanceComesBeforeTheVersionAndSpeaksThePlayersLanguage) {
  // Both reasons to refuse are set at once; the message shows which is looked at first.
  SetPreference("INSPECT", "TRUE");
  SetPreference("MIN_VERSION", "999.0.0");
  ExpectRefusal("We are tuning up the server");
  host.device.language = "ko";
  ExpectRefusal("서버 점검", "ClickExitBtn");
  // Covers both launches: neither got past the preferences.
  EXPECT_THAT(server.TakeRequests(), Each("Linux/PreferenceData.csv"));
  EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(StartUp, AnOldVersionLeadsToTheStoreAndToNothingElse) {
  SetPreference("MIN_VERSION", "999.0.0");
  // The exit button quits without opening the store; the confirm button in the next launch opens
  // it and quits.
  ExpectRefusal("A new version is out", "ClickExitBtn");
  EXPECT_THAT(host.openedUrls, IsEmpty());
  ExpectRefusal("A new version is out");
  // The exchange empties the list, so that the last check sees only what the third launch opened.
  EXPECT_THAT(std::exchange(host.openedUrls, {}), ElementsAre("https://example.com/zirize"));

  // The store's address comes from the server, and one that is no web address must not be opened,
  // though the same button is pressed.
  for (const char* key : {"MARKET_URL_ANDROID", "MARKET_URL_IOS"}) SetPreference(key, "file:///bin/sh");
  ExpectRefusal("A new version is out");
  EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(StartUp, AMissingServerEndsInTheErrorBox) {
  // The temporary server is gone at the end of this statement, so nobody answers at the address it
  // gave.
  options.contentUrl = ContentServer(served.Path()).Url();
  ExpectRefusal("could not be loaded");
}

TEST_F(StartUp, AContentFolderIsToldAsTheFolderInEveryLanguage) {
  // As deep as a player's folder may be, and with blanks in it.
  const fs::path folder = served.Path() / "games/zirize/the content as it was packed";
  fs::create_directories(folder);
  fs::rename(served.Path() / "Linux", folder / "Linux");
  // A named pipe takes the place of a bundle: the path exists but is no regular file. mkfifo fails
  // on an existing path, so the file is removed first.
  const fs::path pipe = folder / "Linux/font";
  fs::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  options.contentUrl = engine::FileUrl(folder);
  for (const LanguageType type : kShownLanguages) {
    SCOPED_TRACE(LanguageName(type));
    language = type;
    Launch();
    Steps(fmt::format("until text {}: Not a regular file\nwait 1", pipe.string()));
    // Checks both ways: the English hint must show in English and must not be left untranslated
    // elsewhere.
    EXPECT_EQ(Shows("Check the content folder"), type == LanguageType::English);
    EXPECT_FALSE(Shows("connection"));
    // The long path is part of the message, which makes this the hard case for the layout.
    ExpectEveryTextToFit();
    Steps(fmt::format("shot content_folder_{}.png\npress MessageBox.ClickConfirmBtn\nwait 0.5",
                      LanguageName(type)));
    EXPECT_TRUE(HasQuit());
  }
}

TEST_F(StartUp, NothingIsFetchedAfterAFailedStep) {
  // One file from each stage: the manifest, the download list, a bundle of that list, and a
  // scenery bundle.
  for (const char* file :
       {"Linux/Linux", "Linux/DownloadList.csv", "Linux/font", "Linux/thema/ingamebg/lake"}) {
    server.SetFault(file, ContentServer::Fault::NotFound);
    ExpectRefusal("could not be loaded");
    // The refusal has waited three seconds by now, so a request made after the failed one would
    // stand last here.
    EXPECT_EQ(server.TakeRequests().back(), file);
    server.SetFault(file, ContentServer::Fault::None);
  }
  // No start of the four may report a finished download, not even the one that failed at the
  // scenery, after the first list was through.
  EXPECT_THAT(AnalyticsEvents(), Not(Contains("Bundle_DownLoad_End")));
  LaunchToLobby();
}

TEST_F(StartUp, TooLittleSpaceStopsBeforeTheDownload) {
  host.device.freeSpaceMegabytes = 5;
  ExpectRefusal("not enough free space");
  // The refusal comes before a single bundle is stored.
  EXPECT_THAT(ListFiles(dataFolder.Path() / "Bundle"), IsEmpty());
}

TEST_F(StartUp, AHostileAnswerIsNotReadAndTheCachedBundleStays) {
  // Fills the cache, so that there is a good bundle to lose.
  LaunchToLobby();
  const fs::path manifest = served.Path() / "Linux/Linux", cached = dataFolder.Path() / "Bundle/zirizemode";
  const std::string honest = Read(manifest), kept = Read(cached);
  // The server now offers another version of the charts.
  Rewrite(manifest, [](Bytes plain) {
    // The manifest is copied out of the temporary bundle, which is destroyed at the end of the
    // statement.
    BundleManifest offered =
        *Bundle::FromMemory(std::move(plain))->Load<BundleManifest>(BundleManifest::kAssetName);
    // A hash that differs from the cached bundle's makes the game ask for it again, and so meet
    // the fault.
    std::ranges::find(offered.bundles, "zirizemode", &BundleManifest::Entry::name)->hash =
        Hash128::Of(AsBytes("other charts")).ToString();
    return offered.ToBundle();
  });
  for (const auto fault : {ContentServer::Fault::Endless, ContentServer::Fault::HugeLength}) {
    server.SetFault("Linux/zirizemode", fault);
    server.TakeSentBytes();
    ExpectRefusal("Answer over");
    // Far less than the whole flood was sent, so the game broke off the download and did not read
    // to the end.
    EXPECT_LT(server.TakeSentBytes(), ContentServer::kMostFloodBytes / 4);
    EXPECT_EQ(Read(cached), kept);
  }

  // With the old manifest the cached bundle matches again, so the lobby is reached without
  // fetching it.
  Write(manifest, honest);
  server.SetFault("Linux/zirizemode", ContentServer::Fault::None);
  server.TakeRequests();
  LaunchToLobby();
  EXPECT_THAT(server.TakeRequests(), Not(Contains("Linux/zirizemode")));
}

TEST_F(StartUp, ASizeThatNoFileCanHaveStopsBeforeTheDownload) {
  // So little space would refuse an honest list for want of room; the forged sizes must be refused
  // for themselves.
  host.device.freeSpaceMegabytes = 5;
  const fs::path sizes = served.Path() / "Linux/bundlefileInfo.data";
  const std::string honest = Read(sizes);
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // Each case gives the forged sizes and the bundle that the message must name. A negative size
  // could hide the others in a sum: kMost and -kMost add up to 0.
  const std::pair<std::map<std::string, std::int64_t>, std::string> forgeries[] = {
      {{{"sound", -(std::int64_t{1} << 40)}}, "sound"},
      // Without the two, the rest would fit.
      {{{"sound", kMost}, {"font", -kMost}}, "font"},
      {{{"sound", std::int64_t{1} << 62}}, "sound"},
  };
  for (const auto& [forged, named] : forgeries) {
    // Starts from the true sizes each round, or the font's forged size of the second round would
    // still stand in the third.
    Write(sizes, honest);
    Rewrite(sizes, [&](Bytes plain) {
      BundleFileInfo list = FromJson<BundleFileInfo>(AsText(plain)).value();
      for (Filesizeinfo& row : list._bundleFileinfoList) {
        if (forged.contains(row._bundlePath)) row._bundleSize = forged.at(row._bundlePath);
      }
      return ToBytes(ToJson(list, JsonStyle::Indented));
    });
    ExpectRefusal("Invalid Bundle Size : " + named);
    EXPECT_THAT(ListFiles(dataFolder.Path() / "Bundle"), IsEmpty());
  }
}

TEST_F(StartUp, TheSameStartFetchesEveryDamagedBundleAgain) {
  LaunchToLobby();
  for (const char* name : {"sound", "zirizemode"}) {
    const fs::path file = dataFolder.Path() / "Bundle" / name;
    std::string bytes = Read(file);
    // One flipped bit leaves the size as it was, so only a check of the content can find the
    // damage.
    bytes[bytes.size() / 2] ^= 1;
    Write(file, bytes);
  }
  server.TakeRequests();
  LaunchToLobby();
  // The untouched font shows that the damaged bundles alone are replaced, not the whole cache.
  EXPECT_THAT(server.TakeRequests(),
              AllOf(IsSupersetOf({"Linux/sound", "Linux/zirizemode"}), Not(Contains("Linux/font"))));
  EXPECT_EQ(Read(dataFolder.Path() / "Bundle/sound"), Read(served.Path() / "Linux/sound"));
}

TEST_F(StartUp, ABundleThatTheServerHasDamagedIsFetchedOnceMoreAndStopsTheStart) {
  // The manifest vouches for what is no bundle, so that each download of it is stored and fails to open.
  const Bytes junk = ToBytes("no bundle at all");
  Rewrite(served.Path() / "Linux/sound", [&](Bytes) { return junk; });
  Rewrite(served.Path() / "Linux/Linux", [&](Bytes plain) {
    BundleManifest vouched =
        *Bundle::FromMemory(std::move(plain))->Load<BundleManifest>(BundleManifest::kAssetName);
    // The hash is taken of the junk before it is enciphered, so the download passes the check
    // against the manifest and fails only when it is opened.
    std::ranges::find(vouched.bundles, "sound", &BundleManifest::Entry::name)->hash =
        Hash128::Of(junk).ToString();
    return vouched.ToBundle();
  });
  Launch();
  // A third fetch would be one of many.
  int fetches = 0;
  // Taking the requests empties their list, so each fetch is counted once. The wait ends at a
  // third fetch, a finished login or the error box, so a wrong outcome cannot keep it waiting.
  driver->Until([&] {
    fetches += static_cast<int>(std::ranges::count(server.TakeRequests(), "Linux/sound"));
    return fetches > 2 || LoginManager::Instance().IsLoginProcessSuccess() || Shows("could not be loaded");
  });
  EXPECT_EQ(fetches, 2);
  ASSERT_TRUE(Shows("(Bundle Load Fail : Sound)"));
  EXPECT_FALSE(LoginManager::Instance().IsLoginProcessSuccess());
  // Three seconds behind the box, and then the quit, must bring no further fetch.
  Steps("wait 3\npress MessageBox.ClickConfirmBtn\nwait 0.5");
  EXPECT_TRUE(HasQuit());
  EXPECT_THAT(server.TakeRequests(), Not(Contains("Linux/sound")));
}

TEST_F(StartUp, ABrokenOrMissingTableEndsInTheErrorBox) {
  // The first table has a word where a whole number belongs; the empty text stands for no table at
  // all.
  for (const char* table : {"Index,Use\nint,bool\nnot a number,TRUE\n", ""}) {
    content_tool::Output output;
    // Each of the three listed bundles gets a file, so that all of them can be downloaded and only
    // the table is at fault.
    for (const char* name : {"CSVData/other.txt", "Sound/other.txt", "Font/other.txt"}) {
      output.AddBundled(name, ToBytes("text"));
    }
    if (*table) output.AddBundled("CSVData/MusicInfo.csv", ToBytes(table));
    output.AddServerFile("PreferenceData.csv", ToBytes("Key,Value\nstring,string\n"));
    output.AddServerFile("DownloadList.csv",
                         ToBytes("index,assetBundleName\nint,string\n1,CSVData\n2,Sound\n3,Font\n"));
    // Enciphers with the key from the game's own settings, so the start gets as far as reading the
    // tables.
    content_tool::Publish(content_tool::MakeServerFolder(output, options.ReadSettings().Text("fileKey")),
                          served.Path() / "Linux");
    ExpectRefusal("Table Load Fail");
  }
}

TEST_F(StartUp, AConstantThatIsNoNumberEndsInTheErrorBox) {
  Launch();
  CSVDataManager& tables = CSVDataManager::Instance();
  // Changed any earlier, the value would be overwritten by the loading tables.
  driver->Until([&] { return tables.LoadedDone(); });
  tables.KEYVALUEINFO.at("FIRST_GOLD").Value = "plenty";
  Steps("until text plenty\npress MessageBox.ClickConfirmBtn\nwait 0.5");
  EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, StartingAgainStopsTheSequenceThatRuns) {
  Launch();
  Steps("until text Setting the stage\nwait 0.5");
  // Called while the first sequence is still running; the single request below shows that the two
  // did not both run from the beginning.
  LoginManager::Instance().StartLogin();
  Arrive("Lobby");
  EXPECT_EQ(std::ranges::count(server.TakeRequests(), "Linux/PreferenceData.csv"), 1);

  // A restart after a finished login goes back to the title and takes the success back until the
  // sequence has run again.
  LoginManager::Instance().Restart();
  Steps("until scene Title\nuntil text Setting the stage");
  EXPECT_FALSE(LoginManager::Instance().IsLoginProcessSuccess());
  Arrive("Lobby");
}

// No screen calls these; a build for a publisher that wants them may.
TEST_F(StartUp, TheSpareOperationsOfTheSequence) {
  LaunchToLobby();
  LoginManager& login = LoginManager::Instance();
  server.TakeRequests();
  // After a finished login the sequence has nothing to do: it ends within the second and asks the
  // server for nothing.
  const TaskHandle done = CommonUtility::StartTask(login.StartLogin_Cor());
  Steps("wait 1");
  EXPECT_FALSE(done.IsRunning());
  EXPECT_THAT(server.TakeRequests(), IsEmpty());

  // Init clears the finished state, so the same call now runs through all the steps again.
  login.Init();
  const TaskHandle again = CommonUtility::StartTask(login.StartLogin_Cor());
  Steps("wait 1");
  EXPECT_TRUE(again.IsRunning());
  driver->Until([&] { return !again.IsRunning(); });
  EXPECT_TRUE(login.IsLoginProcessSuccess());
  EXPECT_THAT(server.TakeRequests(), Contains("Linux/PreferenceData.csv"));

  std::vector<std::string> messages;
  login.OnLoadingMessage.Add([&](const std::string& text) { messages.push_back(text); });
  // With true the text is a key to look up in the player's language; with false it is shown as it
  // stands.
  login.LoadingMessage("STORAGE_FULL_ERR", true);
  login.LoadingMessage("STORAGE_FULL_ERR", false);
  EXPECT_THAT(messages, ElementsAre(LanguageUtility::GetDescription("STORAGE_FULL_ERR"), "STORAGE_FULL_ERR"));
  EXPECT_NE(messages[0], messages[1]);

  std::string answers;
  bool ready = false;
  // Notes the answers in the order they come, so that one string shows both what was said and
  // when.
  const auto answer = [&](bool timedOut) { answers += timedOut ? "late " : "ready "; };
  const TaskHandle met =
      CommonUtility::StartTask(LoginManager::CheckTimeout([&] { return ready; }, answer, 1));
  const TaskHandle unmet =
      CommonUtility::StartTask(LoginManager::CheckTimeout([] { return false; }, answer, 1));
  // Both checks have a limit of one second. At 0.8 s neither has answered; the first then does so
  // within a frame of its condition coming true, and the second only after the limit, by about 1.1
  // s.
  Steps("wait 0.8");
  ready = true;
  driver->Wait(host.frameTime);
  EXPECT_EQ(answers, "ready ");
  Steps("wait 0.3");
  EXPECT_EQ(answers, "ready late ");
  EXPECT_FALSE(met.IsRunning() || unmet.IsRunning());

  // Each of these steps takes exactly one frame: it is still running when started and done after
  // the next.
  for (Task (*step)() : {&LoginManager::CheckPolicy, &LoginManager::ZumoLogin}) {
    const TaskHandle oneFrame = CommonUtility::StartTask(step());
    EXPECT_TRUE(oneFrame.IsRunning());
    driver->Wait(host.frameTime);
    EXPECT_FALSE(oneFrame.IsRunning());
  }
}

using Title = JourneyTest;

// The scenery runs off both sides at every height of a screen of any shape: where it stopped short, its edge
// would show as a hard line.
TEST_F(Title, TheSceneryFillsTheScreenAtEveryShape) {
  constexpr int kRows = 32;
  for (const Int2 size :
       {Int2(720, 1280), Int2(1080, 2340), Int2(1280, 720), Int2(2560, 1080), Int2(720, 2400)}) {
    SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
    // Set before the launch, so that the title is laid out for this shape from the start.
    host.device.screenSize = size;
    const Vec2 screen(size);
    Launch();
    Steps("until text Setting the stage");
    const Node& scenery = Scenes().ActiveRoot().GetInChildren<TitleScene>()->_titleBGAnimation->GetNode();
    std::vector<engine::Rect> drawn;
    for (const DrawItem& item : CollectDrawItems()) {
      // Only pieces under the scenery's node count, so that another graphic cannot close a gap in
      // it.
      if (Within(item.drawable->GetNode(), &scenery))
        std::ranges::copy(ShownPieces(item, screen), back_inserter(drawn));
    }
    for (int row = 0; row < kRows; ++row) {
      // The middle of each of 32 equal bands: on a height of 1280 they are 40 high, and y runs
      // from 20 to 1260.
      const float y = (row + 0.5f) * screen.y / kRows;
      // One piece that crosses this height and passes the side is enough; left and right may be
      // reached by different pieces.
      const auto reaches = [&](auto side) {
        return std::ranges::any_of(drawn, [&](const engine::Rect& part) {
          return part.min.y <= y && y <= part.max.y && side(part);
        });
      };
      EXPECT_TRUE(reaches([](const engine::Rect& part) { return part.min.x <= 0; })) << "the left at " << y;
      EXPECT_TRUE(reaches([&](const engine::Rect& part) { return part.max.x >= screen.x; }))
          << "the right at " << y;
    }
  }
}

TEST_F(Title, TheBackKeyAsksWhetherToQuitOnceTheFadeIsOver) {
  Launch();
  // This key comes a tenth of a second into the scene, while the fade still runs, and must be
  // dropped, not kept for later.
  Steps("until scene Title\nwait 0.1\nback\nwait 0.5");
  EXPECT_FALSE(Shows("Quit the game?"));
  // Cancelling must leave the game running and able to ask again, which the third key relies on.
  Steps("back\nuntil text Quit the game?\npress MessageBox.ClickCancelBtn\nwait 0.3");
  EXPECT_FALSE(HasQuit() || Shows("Quit the game?"));
  Steps("back\npress MessageBox.ClickConfirmBtn\nwait 0.3");
  EXPECT_TRUE(HasQuit());
}

TEST_F(Title, AFailedTrackTestSaysSoAndQuits) {
  Launch();
  Steps("until text Tuning the guitar");
  // Raised by hand while the track test is running, since the test cannot count on a real failure.
  SoundManager::Instance().OnAnalyzeFailed();
  Steps("until text cannot play sound in time\npress MessageBox.ClickConfirmBtn\nwait 0.3");
  EXPECT_TRUE(HasQuit());
  ExpectToFailWithTheBoxsText(*game, "cannot play sound in time");
}

TEST_F(Title, ItsMusicPlaysAtTheStoredVolume) {
  const auto loudnessAt = [&](float volume) {
    // The first launch only stores the volume, and closing the window ends it. The second must
    // read it back, so what is heard is the stored value and not one still in memory.
    Launch();
    OptionDataManager::Instance().SetBGMVolume(volume);
    driver->CloseWindow();
    Launch();
    Arrive("Title");
    return Peak(Hear("wait 2"));
  };
  const float full = loudnessAt(1);
  EXPECT_GT(full, 0.05f);
  // The volume scales the sound in proportion: a peak of 0.3 at full volume should be 0.15 at
  // half, give or take 0.02.
  EXPECT_NEAR(loudnessAt(0.5f), full / 2, 0.02f);
}

TEST_F(Title, TheGlobalMusicStandsStillDuringAPause) {
  Launch();
  const SoundManager& sound = SoundManager::Instance();
  const auto pitches = [&] {
    // A pitch of 0 stops a track where it is, and 1 is its normal speed; both tracks must change
    // together to stay in step.
    return std::pair(sound.GlobalBGM()->Pitch(), sound.GlobalInstrumentBGM()->Pitch());
  };
  GameManager::Instance().Pause();
  Steps("wait 0.1");
  EXPECT_EQ(pitches(), std::pair(0.0f, 0.0f));
  GameManager::Instance().UnPause();
  Steps("wait 0.1");
  EXPECT_EQ(pitches(), std::pair(1.0f, 1.0f));
}

}  // namespace
}  // namespace Melvo
