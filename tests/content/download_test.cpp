/*
 * Drives the bundle downloader against the fixture's content server and checks which requests went
 * out, which errors were noted and what the cache holds afterwards. The usual path is StartGame,
 * which forgets the loaded manifest but keeps the cached files, then FetchManifest, then Download,
 * which fetches what the manifest shows as changed. Faults set on the server, or failures injected
 * into FileReplacer, spoil one chosen step. The errors list gathers across rounds, so the loops
 * empty it with std::exchange after each case.
 */
#include <sys/stat.h>

#include "app/seams.h"
#include "content/bundles/asset_bundle_utility.h"
#include "content/content_test.h"
#include "engine/net/url.h"

namespace Melvo {
namespace {

using namespace ::testing;

using DownloadTest = ContentTest;

TEST_F(DownloadTest, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  FetchManifest();
  EXPECT_FALSE(ResourceLoad::IsCached("ZirizeMode"));
  EXPECT_TRUE(Download(allBundles));
  EXPECT_THAT(server.TakeRequests(),
              ElementsAre("Linux/csvdata", "Linux/zirizemode", "Linux/media/blue song #1"));
  EXPECT_EQ(ReadFile(CacheFile("zirizemode"), kAnySize), ReadFile(ServerFile("zirizemode"), kAnySize));

  // A restart keeps the files on disk, so with an unchanged manifest the second download finds all
  // three bundles current and sends no request.
  StartGame();
  FetchManifest();
  EXPECT_TRUE(Download(allBundles));
  EXPECT_THAT(server.TakeRequests(), IsEmpty());

  // The server now holds newer content, but the restarted game has not seen the new manifest. The
  // old file therefore counts as cached and still serves "chart a" until FetchManifest brings the
  // new hash.
  assets["ZirizeMode/a.bytes"] = "new chart";
  Publish();
  StartGame();
  EXPECT_TRUE(ResourceLoad::IsCached("ZirizeMode")) << "without a manifest, a cached file is current";
  EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/a.bytes"), "chart a");
  FetchManifest();
  EXPECT_TRUE(Download(allBundles));
  EXPECT_THAT(server.TakeRequests(), ElementsAre("Linux/zirizemode"));
  EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/a.bytes"), "new chart");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DownloadTest, ABadDownloadIsOneErrorAndLeavesTheCacheAlone) {
  // Fills the cache with the old bundles first. The republished chart then makes the cached
  // zirizemode stale, so each round below has to fetch it and runs into its fault.
  DownloadAll();
  assets["ZirizeMode/a.bytes"] = "new chart";
  Publish();

  // Fails the write step whatever the path, which stands in for a full disk; the other file steps
  // go through.
  const auto failWrites = [] {
    Service<FileReplacer>().injectFailure = [](FileStep step, const auto&) {
      return step == FileStep::Write;
    };
  };
  // The device goes offline by a delayed call, so the loss of the network comes while the stalled
  // answer is being waited for and not before the download starts.
  const auto goOffline = [this] {
    CommonUtility::Invoke([this] { host.device.reachability = Reachability::NotReachable; }, 5);
  };
  const struct {
    Fault fault;
    Matcher<std::string> error;
    // Cases that leave this out get an empty Action, which the loop calls all the same, so calling
    // an empty Action has to do nothing.
    engine::Action trouble;
  } cases[] = {
      {Fault::NotFound, AllOf(HasSubstr("404"), EndsWith(" ZirizeMode"))},
      {Fault::EmptyBody, "Not Found Bundle : ZirizeMode"},
      {Fault::CutConnection, EndsWith(" ZirizeMode")},
      {Fault::FlippedByte, "Damaged Bundle : ZirizeMode"},
      {Fault::None, StartsWith("Storage Full (No space left on device)"), failWrites},
      {Fault::Endless, AllOf(StartsWith("Answer over "), EndsWith(" bytes ZirizeMode"))},
      {Fault::HugeLength, AllOf(StartsWith("Answer over "), EndsWith(" bytes ZirizeMode"))},
      {Fault::Stall, "Network NotReachable", goOffline},
  };
  for (const auto& [fault, error, trouble] : cases) {
    StartGame();
    FetchManifest();
    server.SetFault("Linux/zirizemode", fault);
    trouble();
    EXPECT_FALSE(Download(allBundles));
    // Exactly one error is expected for each case. The exchange also empties the list, so that an
    // error cannot leak into the next round.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(error));
    // The stale file is not current under the new manifest, yet its old content must stay
    // loadable: a failed download may not remove or overwrite what was there.
    EXPECT_FALSE(ResourceLoad::IsCached("ZirizeMode"));
    EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/a.bytes"), "chart a");
    // One file for each of the three bundles. A fourth would be a partial download left behind.
    EXPECT_THAT(ListFiles(CacheFile("")), SizeIs(3));
    // The server may have sent some bytes that the client never read, so the limit is the bundle's
    // size plus the most that can be in flight.
    EXPECT_LT(server.TakeSentBytes(), file_size(ServerFile("zirizemode")) + ContentServer::kMostBytesInFlight)
        << "a hostile answer is not read past the bundle's listed size";
  }
}

TEST_F(DownloadTest, AHashRecordThatCannotBeWrittenFailsTheDownload) {
  FetchManifest();
  // Fails each file step for the hash record alone, so the bundle's own file can still be written.
  // Without a recorded hash the bundle must not pass as cached, and the download has to answer
  // false.
  Service<FileReplacer>().injectFailure = [](FileStep, const auto& path) {
    return path.filename() == "bundleInfo.data";
  };
  EXPECT_FALSE(Download({"CSVData"}));
  EXPECT_FALSE(ResourceLoad::IsCached("CSVData"));
}

TEST_F(DownloadTest, RefusesNamesThatLeaveTheCache) {
  FetchManifest();
  // The file that the escaping names aim at. Its content is compared at the end, because
  // DeleteCachingData is also called with each name and must not reach it.
  const auto outside = dataFolder.Path() / "save";
  Write(outside, "progress");
  // The last name is built with an explicit length of 9, which keeps the NUL and the x after it.
  // Cut at the NUL it would read "csvdata", a real bundle, so the check has to look at the whole
  // string.
  for (const std::string& name : Names{"../save", "media/../../save", outside, "", {"csvdata\0x", 9}}) {
    EXPECT_FALSE(ResourceLoad::IsCached(name));
    EXPECT_FALSE(Download({name}));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Invalid Bundle Name : " + name));
    ResourceLoad::DeleteCachingData(name);
  }
  // The names are refused before anything is sent, although a manifest is loaded.
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  EXPECT_EQ(ReadFile(outside, kAnySize), ToBytes("progress"));
}

TEST_F(DownloadTest, ReportsProgressUpToTheFirstError) {
  FetchManifest();
  server.SetFault("Linux/zirizemode", Fault::Stall);
  std::vector<std::pair<int, float>> reports;
  const auto report = [&](int current, int total, float rate, const std::string&) {
    // The total counts the names asked for, 4 here, even though the run ends at the third.
    EXPECT_EQ(total, 4);
    reports.emplace_back(current, rate);
    // The second bundle stalls partway. Its first report above zero lifts the fault, so the rest
    // arrives and the rate can go from 0.5 to 1.
    if (current == 2 && rate > 0) server.SetFault("Linux/zirizemode", Fault::None);
  };
  Finish(Manager().BundleDownLoad({"CSVData", "ZirizeMode", "Gone", "Media/Blue Song #1"}, report, noteError,
                                  {}));

  // A superset is enough, since further reports may fall between these three, depending on how the
  // bytes arrive.
  EXPECT_THAT(reports, IsSupersetOf({std::pair(1, 1.0f), {2, 0.5f}, {2, 1.0f}}));
  // "Gone" is requested and fails, which ends the run: the fourth bundle is never asked for and a
  // single error is noted.
  EXPECT_THAT(server.TakeRequests(), ElementsAre("Linux/csvdata", "Linux/zirizemode", "Linux/gone"));
  EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(DownloadTest, TheManifestStepReportsEachMissingFile) {
  const std::string manifest = "Manifest Download Fail", sizes = "FilesizeInfo Download Fail";
  // A manifest that cannot be fetched costs the size list as well, so both errors are expected. A
  // damaged manifest still lets the size list through and gives one error. A damaged size list
  // goes unreported in this step.
  const std::tuple<std::string, Fault, Names> cases[] = {
      {"Linux/Linux", Fault::NotFound, {manifest, sizes}},
      {"Linux/Linux", Fault::FlippedByte, {manifest}},
      {"Linux/bundlefileInfo.data", Fault::NotFound, {sizes}},
      {"Linux/bundlefileInfo.data", Fault::FlippedByte, {}},
  };
  for (const auto& [path, fault, expected] : cases) {
    StartGame();
    server.SetFault(path, fault);
    FetchManifest();
    EXPECT_EQ(std::exchange(errors, {}), expected) << path;
    // Lifts the fault so that the next case spoils its own path alone.
    server.SetFault(path, Fault::None);
  }

  // Restarted without FetchManifest, the game has no manifest, and Download reports that instead
  // of fetching by name.
  StartGame();
  EXPECT_FALSE(Download({"CSVData"}));
  EXPECT_THAT(errors, ElementsAre(manifest));
}

TEST_F(DownloadTest, TheSizeListIsWrittenOnlyWhenItChangedAndAFailedWriteSaysWhy) {
  FetchManifest();
  const std::filesystem::path sizeList = dataFolder.Path() / "bundlefileInfo.data";
  const auto fillTheDisk = [] {
    Service<FileReplacer>().injectFailure = [](FileStep step, const auto&) {
      return step == FileStep::Write;
    };
  };
  // Appends the squares of 0 to 99, which are 4 + 12 + 66 + 272 = 354 digits. The bundle grows and
  // its entry on the size list changes with it.
  const auto changeTheList = [this] {
    for (int i = 0; i < 100; ++i) assets["ZirizeMode/c.bytes"] += std::to_string(i * i);
    Publish();
  };
  // A folder under the list's name cannot be replaced by a file, so the write fails with a real
  // system error and not an injected one.
  const auto putAFolderThere = [&] {
    std::filesystem::remove(sizeList);
    std::filesystem::create_directory(sizeList);
  };
  // In the first case the fetched list equals the one on disk. No write is tried, so the full disk
  // goes unnoticed and no error is expected.
  const struct {
    const char* trouble;
    std::vector<engine::Action> steps;
    Names errors;
  } cases[] = {
      {"the same list on a full disk", {fillTheDisk}, {}},
      {"a new list on a full disk",
       {changeTheList, fillTheDisk},
       {"Storage Full (No space left on device) : bundlefileInfo.data"}},
      {"a folder in its place", {putAFolderThere}, {"Write Fail (Is a directory) : bundlefileInfo.data"}},
  };
  for (const auto& [trouble, steps, expected] : cases) {
    SCOPED_TRACE(trouble);
    StartGame();
    // The steps run after the restart and before the fetch, so the trouble is in place when the
    // size list is about to be written.
    for (const engine::Action& step : steps) step();
    FetchManifest();
    EXPECT_EQ(std::exchange(errors, {}), expected);
  }
}

TEST_F(DownloadTest, TheManifestAndTheListsAreNotReadPastAnAmpleBound) {
  // Thousands of times what they hold.
  constexpr std::size_t kListBound = 8 << 20;
  Write(ServerFile("PreferenceData.csv"), "Key,Value\nstring,string\nINSPECT,FALSE");
  Write(ServerFile("DownloadList.csv"), "index,assetBundleName\nint,string\n1,Sound");
  const std::string manifest = "Manifest Download Fail", sizes = "FilesizeInfo Download Fail";
  const Matcher<std::string> tooLong = StartsWith("Answer over ");
  // The manifest step reports a fixed text for each file, while the two CSV loaders pass on the
  // reason itself, so their error starts with "Answer over ".
  const struct {
    std::string path;
    std::function<Task()> step;
    std::vector<Matcher<std::string>> errors;
  } cases[] = {
      {"Linux/Linux", [&] { return Manager().ManifestFileInfoDownLoad(noteError); }, {manifest, sizes}},
      {"Linux/bundlefileInfo.data", [&] { return Manager().ManifestFileInfoDownLoad(noteError); }, {sizes}},
      {"Linux/PreferenceData.csv", [&] { return Manager().PreferenceDataLoad(noteError); }, {tooLong}},
      {"Linux/DownloadList.csv", [&] { return Manager().DownloadListDataLoad(noteError); }, {tooLong}},
  };
  for (const auto& [path, step, expected] : cases) {
    for (const Fault fault : {Fault::Endless, Fault::HugeLength}) {
      SCOPED_TRACE(path);
      StartGame();
      server.SetFault(path, fault);
      // Discards the bytes counted so far, so that the check below measures this step alone.
      server.TakeSentBytes();
      Finish(step());
      EXPECT_THAT(std::exchange(errors, {}), ElementsAreArray(expected));
      EXPECT_LT(server.TakeSentBytes(), kListBound + ContentServer::kMostBytesInFlight);
    }
    server.SetFault(path, Fault::None);
  }
  // With the faults lifted, the same loader must still succeed; the refused answers leave nothing
  // behind that blocks it.
  Finish(Manager().DownloadListDataLoad(noteError));
  EXPECT_EQ(Manager().DefaultDownloadList().at(0).DownloadBundleName, "Sound");
}

TEST_F(DownloadTest, ListsAreKeptOnlyWhenTheyParse) {
  const auto loadAll = [&] {
    Finish(Manager().PreferenceDataLoad(noteError));
    Finish(Manager().DownloadListDataLoad(noteError));
    Finish(Manager().TestDeviceDataLoad());
  };
  // Held by reference, so the checks after the second loadAll see the lists as that round left
  // them.
  const DownloadedLists& lists = DownloadedLists::Instance();
  // The file starts with the UTF-8 byte order mark. If it were not skipped, it would become part
  // of the first column name and "Key" would not be found.
  Write(ServerFile("PreferenceData.csv"), "\xEF\xBB\xBFKey,Value\nstring,string\nINSPECT,TRUE");
  Write(ServerFile("DownloadList.csv"), "index,assetBundleName\nint,string\n1,Sound");
  Write(ServerFile("TestDeviceData.csv"), "DeviceID\nstring\nabc");
  loadAll();
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_THAT(lists.TestDeviceList, ElementsAre(Field(&TestDeviceCSVData::DeviceID, "abc")));
  EXPECT_TRUE(Manager().IsDownloadBundle());

  // The second round spoils each file in its own way: one is not found, one has a single type for
  // two columns, one has two types for a single column.
  server.SetFault("Linux/PreferenceData.csv", Fault::NotFound);
  Write(ServerFile("DownloadList.csv"), "index,assetBundleName\nint");
  Write(ServerFile("TestDeviceData.csv"), "DeviceID\nstring,string\nabc");
  loadAll();
  // There are two errors for three bad files, because TestDeviceDataLoad takes no error callback.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("404"), HasSubstr("DownloadList.csv")));
  // The preference and download lists keep the values of the first round, whereas the test device
  // list ends up empty.
  EXPECT_EQ(lists.PreferenceData.at("INSPECT").Value, "TRUE");
  EXPECT_EQ(Manager().DefaultDownloadList().at(0).DownloadBundleName, "Sound");
  EXPECT_THAT(lists.TestDeviceList, IsEmpty());
}

TEST_F(DownloadTest, AnotherServerMayBeAFolder) {
  using namespace AssetBundles;
  // The server address is set again after each restart and before the manifest step, which has to
  // read from the folder already.
  const auto startOnTheFolder = [this] {
    StartGame();
    Settings::Instance().Set("bundleServers.Quorv_DEV", FileUrl(serverFolder.Path()) + "/");
    AssetBundleUtility::SetBundleServer(BundleServerType::Quorv_DEV);
    Finish(Manager().ManifestFileInfoDownLoad(noteError));
  };

  // Each error names the file of the folder, and a bundle's the bundle too.
  const std::filesystem::path bundle = ServerFile("zirizemode"), manifest = ServerFile("Linux"),
                              sizes = ServerFile("bundlefileInfo.data"), kept = ServerFile("kept");
  // Puts a copy that is one byte longer in the file's place and returns the expected error text.
  // The size list still holds the old size, so a file of size + 1 bytes has to be refused with
  // size as the bound.
  const auto longer = [&](const std::filesystem::path& file) {
    const std::uintmax_t size = file_size(kept);
    std::filesystem::copy_file(kept, file);
    std::filesystem::resize_file(file, size + 1);
    return fmt::format("{}: Answer over {} bytes", file.string(), size);
  };
  // Opening a pipe for reading normally waits for a writer, and none exists here. The file's type
  // must therefore be checked before a blocking read, or the test would hang.
  const auto pipe = [](const std::filesystem::path& file) {
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
    return file.string() + ": Not a regular file";
  };
  const struct {
    std::filesystem::path file;
    std::function<std::string(const std::filesystem::path&)> spoil;
    std::function<Names(const std::string&)> errors;
  } cases[] = {
      {bundle, pipe, [](const std::string& error) { return Names{error + " ZirizeMode"}; }},
      {bundle, longer, [](const std::string& error) { return Names{error + " ZirizeMode"}; }},
      {manifest, pipe,
       [](const std::string& error) {
         return Names{"Manifest Download Fail : " + error, "FilesizeInfo Download Fail"};
       }},
      {sizes, pipe, [](const std::string& error) { return Names{"FilesizeInfo Download Fail : " + error}; }},
  };
  for (const auto& [file, spoil, expected] : cases) {
    SCOPED_TRACE(file);
    // The good file is moved aside before spoil runs, since longer copies from there. It is moved
    // back at the end of the round, so the next case starts from a whole folder.
    std::filesystem::rename(file, kept);
    const std::string error = spoil(file);
    startOnTheFolder();
    // Spoiled manifest and size files already show their errors in the manifest step; a spoiled
    // bundle shows when it is downloaded.
    if (file == bundle) {
      EXPECT_FALSE(Download(allBundles));
    }
    EXPECT_EQ(std::exchange(errors, {}), expected(error));
    std::filesystem::remove(file);
    std::filesystem::rename(kept, file);
  }

  startOnTheFolder();
  EXPECT_TRUE(Download(allBundles));
  // All content came from the folder, so the HTTP server saw no request in the rounds above
  // either.
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  EXPECT_EQ(AssetBundleUtility::GetBundleServerURL(BundleServerType::Max), "");
}

TEST_F(DownloadTest, ThePlannedDownloadWeighsBySizeAndResumes) {
  FetchManifest();
  Names finished;
  std::vector<float> rates;
  const auto run = [&] {
    Finish(Manager().DefaultBundleDownLoad(
        0, [&](int, int, float rate, const std::string&) { rates.push_back(rate); },
        [&](const std::string& name) { finished.push_back(name); }, noteError));
  };
  // Nothing is queued yet. This run must finish no bundle and note no error, because the later
  // checks look at lists gathered over all runs.
  run();
  // Four names go in, but two bundles finish: the unlisted name and the repeated one drop out
  // without an error.
  for (const char* name : {"CSVData", "Unlisted", "ZirizeMode", "CSVData"}) Manager().AddDownLoadList(name);

  std::string shown;
  Seams::Instance().showMessage = [&](std::string text, engine::Action) { shown = text; };
  host.device.freeSpaceMegabytes = 0;
  run();
  EXPECT_EQ(shown, "STORAGE_FULL_ERR");

  // With space available the run starts, finishes CSVData and then fails on the second bundle.
  host.device.freeSpaceMegabytes = 1;
  server.SetFault("Linux/zirizemode", Fault::NotFound);
  run();
  EXPECT_THAT(errors, SizeIs(1));
  // Progress is weighed by bytes. Counted by bundles, one of two finished would give 0.5; by size
  // the small CSVData stays below 0.2.
  EXPECT_THAT(std::ranges::max(rates), AllOf(Gt(0), Lt(0.2f))) << "the first of the two is the small one";

  server.SetFault("Linux/zirizemode", Fault::None);
  run();
  // CSVData appears once, so the last run went on with the bundle that had failed and did not
  // repeat the finished one.
  EXPECT_THAT(finished, ElementsAre("CSVData", "ZirizeMode"));
  EXPECT_EQ(rates.back(), 1);
}

}  // namespace
}  // namespace Melvo
