/*
 * Starts from a full cache and checks what loading makes of it: assets and tables by name, at once
 * or over later frames, and the records of hashes and sizes that decide whether a cached file is
 * accepted. Several tests rewrite a record or a cached file, then build a new AssetBundleInfo or
 * call StartGame so that it is read afresh. Damaged or oversized files must be deleted or answered
 * with null, and a later download has to be able to replace them.
 */
#include "content/bundles/server_layout.h"
#include "content/content_test.h"
#include "content/csv/csv_utility.h"
#include "content/encryption_utility.h"
#include "support/mutate.h"

namespace Melvo {
namespace {

using namespace ::testing;

class LoadingTest : public ContentTest {
 protected:
  LoadingTest() { DownloadAll(); }

  // Writes a record in the form the game reads, enciphered with the file key. Damage to the plain
  // text thus reaches the parser and does not stop at the deciphering.
  void Enciphered(const std::filesystem::path& file, ByteView plain) {
    Write(file, AsText(*EncryptionUtility::EncryptData(plain, EncryptType::File)));
  }

  // Replaces the served manifest and restarts, because the manifest loaded by the constructor's
  // download would otherwise stay in use.
  void ServeManifest(const BundleManifest& manifest) {
    Enciphered(ServerFile("Linux"), manifest.ToBundle());
    StartGame();
    FetchManifest();
  }
};

TEST_F(LoadingTest, FindsAssetsInAnyLetterCase) {
  EXPECT_EQ(Text("zirizeMODE", "ZIRIZEMODE/A.bytes"), "chart a");
  // Without an asset name the bundle still yields its chart.
  EXPECT_EQ(Text("ZirizeMode", std::nullopt), "chart a");
  EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/c.bytes"), "(null)");
  EXPECT_EQ(Text("Sound", "Sound/a.ogg"), "(null)");
  EXPECT_THAT(ResourceLoad::LoadAll<TextAsset>("ZirizeMode", "ZirizeMode/a.bytes"), Optional(SizeIs(1)));

  // The asset is held by a shared pointer, so its text has to survive ClearBundle, which unloads
  // the bundle it came from.
  const auto kept = ResourceLoad::Load<TextAsset>("ZirizeMode", "ZirizeMode/a.bytes");
  ResourceLoad::ClearBundle("ZirizeMode");
  EXPECT_THAT(Manager().LoadedAssetBundles(), IsEmpty());
  EXPECT_EQ(kept->text, "chart a");
}

TEST_F(LoadingTest, AnAssetArrivesLaterAndAMissingBundleAtOnce) {
  Names answers;
  const auto note = [&](std::shared_ptr<TextAsset> asset) {
    answers.push_back(asset ? asset->text : "(null)");
  };
  // No Sound bundle was downloaded, so the callback runs with null inside this very call. The
  // cached bundle answers some frames later.
  ResourceLoad::LoadAsync<TextAsset>("Sound", "Sound/a.ogg", note);
  ResourceLoad::LoadAsync<TextAsset>("ZirizeMode", std::string("ZirizeMode/a.bytes"), note);
  std::filesystem::remove(CacheFile("zirizemode"));  // The second request shares the first one's read.
  ResourceLoad::LoadAsync<TextAsset>("ZirizeMode", "ZirizeMode/a.bytes", note);
  EXPECT_THAT(answers, ElementsAre("(null)"));
  Frames(4);
  // Both waiting requests get the asset although the file is gone by then.
  EXPECT_THAT(answers, ElementsAre("(null)", "chart a", "chart a"));
}

TEST_F(LoadingTest, ARequestOutlivesTheLoadThatItWaitsFor) {
  for (const bool fileStays : {true, false}) {
    // Unloads what the previous round left, so that each round really has to read the file.
    Manager().ClearAssetBundleAll();
    const TaskHandle first = CommonUtility::StartTask(Manager().LoadCommonBundle({"Gone", "ZirizeMode"}));
    // An optional tells "not answered yet" from "answered with null": comparing an empty one with
    // false fails the check.
    std::optional<bool> gotBundle;
    Manager().LoadAsync("zirizemode",
                        [&](const LoadedAssetBundle* loaded) { gotBundle = loaded != nullptr; });
    // Stops the task that began the load. The second request must still get its answer, which is
    // the bundle if the file stays and null if it was removed.
    first.Stop();
    if (!fileStays) std::filesystem::remove(CacheFile("zirizemode"));
    Frames(4);
    EXPECT_EQ(gotBundle, fileStays);
  }
}

TEST_F(LoadingTest, ADamagedCacheFileIsFetchedAgainAtTheNextStart) {
  for (const std::string& bundle : allBundles) {
    // CSVData loses its last byte, which changes its length. The others get one flipped bit in the
    // middle, so their length stays right and the content itself has to be checked.
    std::string file(AsText(*ReadFile(CacheFile(LowerCase(bundle)), kAnySize)));
    if (bundle == "CSVData") {
      file.pop_back();
    } else {
      file[file.size() / 2] ^= 1;
    }
    Write(CacheFile(LowerCase(bundle)), file);
    EXPECT_EQ(Manager().Load(bundle), nullptr);
  }
  StartGame();
  FetchManifest();
  EXPECT_TRUE(Download(allBundles));
  // All three are fetched again under an unchanged manifest, so the damage found by Load must have
  // cost the files their cached state.
  EXPECT_THAT(server.TakeRequests(), SizeIs(3));
  EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/a.bytes"), "chart a");
}

TEST_F(LoadingTest, DamagedRecordsAreDeleted) {
  const auto hashes = dataFolder.Path() / "bundleInfo.data",
             sizes = dataFolder.Path() / "bundlefileInfo.data";
  const auto plain = EncryptionUtility::DecryptData(*ReadFile(hashes, kAnySize), EncryptType::File);
  EXPECT_THAT(std::string(AsText(*plain)),
              ContainsRegex(R"("_bundleHashInfo": \[\s+\{\s+"_bundleName": "csvdata",)"));

  // Two kinds of damage: the hash record deciphers well but holds JSON that breaks off, while the
  // size record is not cipher text at all.
  Enciphered(hashes, AsBytes("{\"_bundleHashInfo\": ["));
  Write(sizes, "not enciphered");
  const AssetBundleInfo info;
  // Lost records answer with an invalid hash and a size of 0, not with an error.
  EXPECT_FALSE(info.GetBundleHash("csvdata").IsValid());
  EXPECT_EQ(info.GetBundleFileSize("csvdata"), 0);
  EXPECT_FALSE(FileExists(hashes) || FileExists(sizes));
}

TEST_F(LoadingTest, MutatedRecordsAreReadOrDeleted) {
  const std::filesystem::path files[] = {dataFolder.Path() / "bundleInfo.data",
                                         dataFolder.Path() / "bundlefileInfo.data"};
  std::vector<std::string> plain;
  for (const auto& file : files) {
    plain.emplace_back(AsText(*EncryptionUtility::DecryptData(*ReadFile(file, kAnySize), EncryptType::File)));
  }
  // The fixed seed makes the generator give the same numbers on each run, so a failing round can
  // be repeated.
  std::mt19937 random(5);
  int deleted = 0;
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < 2; ++i) Enciphered(files[i], AsBytes(testing_support::Mutate(plain[i], random)));
    const AssetBundleInfo info;
    // The constructor has already read the hash record here. If it deleted the file, it must not
    // keep entries parsed before the damage was met.
    if (!FileExists(files[0])) {
      ++deleted;
      EXPECT_THAT(info.RecordedBundles(), IsEmpty());
    }
    // The results do not matter, since a mutated name or hash may be anything; the calls just have
    // to cope with it.
    for (const std::string& name : info.RecordedBundles()) info.GetBundleHash(name);
    info.GetBundleFileSize(allBundles);
  }
  // Both outcomes have to occur in the 200 rounds, otherwise the mutations would be too weak or
  // too strong to test reading and deleting alike.
  EXPECT_THAT(deleted, AllOf(Gt(0), Lt(200)));
}

TEST_F(LoadingTest, FilesPastTheirBoundsAreDamaged) {
  const std::filesystem::path hashes = dataFolder.Path() / "bundleInfo.data",
                              sizes = dataFolder.Path() / "bundlefileInfo.data";
  const std::pair<std::filesystem::path, std::uintmax_t> records[] = {
      {hashes, AssetBundleInfo::kMostHashRecordBytes}, {sizes, AssetBundles::kMostUnlistedBytes}};
  std::vector<std::string> plain;
  for (const auto& [file, most] : records) {
    plain.emplace_back(AsText(*EncryptionUtility::DecryptData(*ReadFile(file, kAnySize), EncryptType::File)));
  }
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over);
    // Blanks make the longest cipher text within the bound, or the shortest past it: one block more.
    for (std::size_t i = 0; i < 2; ++i) {
      // The padding adds 1 to 16 bytes, so (blocks - 1) * 16 plain bytes give blocks * 16
      // enciphered ones. With a bound of 64, that is 48 blanks-padded bytes for 64, and 64 for 80
      // when over is true.
      const std::uintmax_t blocks = records[i].second / 16 + over;
      std::string padded = plain[i];
      padded.resize((blocks - 1) * 16, ' ');
      Enciphered(records[i].first, AsBytes(padded));
      ASSERT_EQ(std::filesystem::file_size(records[i].first), blocks * 16);
    }
    const AssetBundleInfo info;
    EXPECT_EQ(info.GetBundleHash("csvdata").IsValid(), !over);
    EXPECT_EQ(info.GetBundleFileSize("csvdata") > 0, !over);
    EXPECT_EQ(FileExists(hashes), !over);
    EXPECT_EQ(FileExists(sizes), !over);
  }

  // A bundle's bound is its size on the list.
  const std::int64_t size = std::filesystem::file_size(CacheFile("zirizemode"));
  // The cached file itself is unchanged. Listed at its true size it loads; listed one byte smaller
  // it is past its bound and gets deleted.
  for (const std::int64_t listed : {size, size - 1}) {
    SCOPED_TRACE(listed);
    BundleFileInfo list;
    list._bundleFileinfoList = {{"zirizemode", listed}};
    Enciphered(sizes, AsBytes(ToJson(list, engine::JsonStyle::Indented)));
    StartGame();
    EXPECT_EQ(Text("ZirizeMode", "ZirizeMode/a.bytes"), listed == size ? "chart a" : "(null)");
    EXPECT_EQ(FileExists(CacheFile("zirizemode")), listed == size);
  }
}

TEST_F(LoadingTest, FollowsTheManifestsVariantsAndDependencies) {
  ServeManifest(
      {{{.name = "art.hd"}, {.name = "art.sd"}, {.name = "top", .dependencies = {"gone", "csvdata"}}}});
  EXPECT_EQ(Manager().GetRemapVariantName("art.sd"), "art.hd");
  // "ar" is the start of "art" but not a name on the manifest, so it comes back as it is.
  EXPECT_EQ(Manager().GetRemapVariantName("ar"), "ar");

  bool ready = false;
  // The dependency is looked up inside the callback, which proves that it was loaded by then.
  // "gone" cannot be loaded and must not hold up "csvdata".
  Finish(Manager().LoadAsyncDependencies("top", [&] { ready = Manager().LoadInternal("csvdata"); }));
  EXPECT_TRUE(ready);
}

TEST_F(LoadingTest, DeletesBundlesThatTheServerDropped) {
  // The hash is read as an argument, before ServeManifest restarts the game and replaces the
  // manifest it comes from.
  ServeManifest({{{.name = "csvdata", .hash = Manager().GetAssetBundleHash("csvdata").ToString()}}});
  Manager().HashCachingDataDelete();
  EXPECT_THAT(ListFiles(CacheFile("")), ElementsAre("csvdata"));
}

TEST_F(LoadingTest, SizesAndFreeSpace) {
  const std::int64_t size = std::filesystem::file_size(ServerFile("zirizemode"));
  // A name given twice counts twice in any letter case, and an unlisted one adds nothing.
  EXPECT_EQ(ResourceLoad::GetFileSize(Names{"ZirizeMode", "Unlisted", "zirizemode"}), 2 * size);

  // The unit is chosen before rounding: 1,048,575 bytes are just under 1 MB, so they show as 1024
  // KB. 1152 / 1024 is 1.125 and rounds up to 1.13. Negative counts show as 0.
  const std::pair<std::int64_t, const char*> texts[] = {
      {-5, "0 Bytes"},   {1023, "1023 Bytes"},   {1024, "1 KB"},        {1536, "1.5 KB"},
      {1152, "1.13 KB"}, {1'048'575, "1024 KB"}, {2'621'440, "2.5 MB"}, {3LL << 30, "3 GB"},
  };
  for (const auto& [count, text] : texts) EXPECT_EQ(ResourceLoad::GetFileSize(count), text);

  EXPECT_EQ(ResourceLoad::GetMBSize(33'554'431), 32);
  host.device.freeSpaceMegabytes = 10;
  // 10 MB are 10,485,760 bytes. One byte less fits, but the exact amount does not: some space has
  // to remain.
  EXPECT_TRUE(ResourceLoad::CheckAvailableSpace(10'485'759));
  EXPECT_FALSE(ResourceLoad::CheckAvailableSpace(10'485'760));
}

TEST_F(LoadingTest, ASizeThatNoFileCanHaveNeverFits) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  BundleFileInfo forged;
  forged._bundleFileinfoList = {{"font", 1000},
                                {"csvdata", -1},
                                {"zirizemode", kMost},
                                {"media/blue song #1", -kMost},
                                {"sound", 1LL << 51}};
  Enciphered(dataFolder.Path() / "bundlefileInfo.data", AsBytes(ToJson(forged, engine::JsonStyle::Indented)));
  StartGame();
  // About a trillion bytes free, far more than font's 1000, so a refusal below is due to the
  // listed sizes.
  host.device.freeSpaceMegabytes = 1'000'000;

  const std::tuple<Names, std::optional<std::string>, bool> cases[] = {
      {{"Font", "Unlisted"}, std::nullopt, true},
      {{"Font", "CSVData"}, "CSVData", false},
      // The two would cancel out in the sum.
      {{"Font", "ZirizeMode", "Media/Blue Song #1"}, "ZirizeMode", false},
      {{"Sound"}, "Sound", false},
  };
  for (const auto& [names, impossible, fits] : cases) {
    // An unlisted bundle is not an impossible size, whereas a negative or absurdly large one is,
    // and the answer is the name as the caller spelled it.
    EXPECT_EQ(ResourceLoad::FindImpossibleSize(names), impossible);
    EXPECT_EQ(ResourceLoad::CheckAvailableSpace(names), fits) << names.back();
  }
  EXPECT_FALSE(ResourceLoad::CheckAvailableSpace(std::int64_t{-1}));
  EXPECT_TRUE(ResourceLoad::CheckAvailableSpace(std::int64_t{0}));
}

TEST_F(LoadingTest, TablesComeFromEverySource) {
  const auto file = dataFolder.Path() / "my tables/Table.csv";
  Write(file, assets["CSVData/Table.csv"]);
  // Set before StartGame, so that the restarted game finds "Table" as a resource in this folder.
  options.resourceDir = file.parent_path();
  StartGame();

  // The flag tells whether the callback has run by the time the load call returns. An asynchronous
  // read from resources still calls back at once.
  const std::pair<CSVSource, bool> sources[] = {
      {{.path = file}, true},
      {{.path = file, .async = true}, false},
      {{.path = "Table", .async = true, .resource = true}, true},
      {{.path = "CSVData/Table.csv", .bundleName = "CSVData", .resource = true, .isBundle = true}, true},
      {{.path = "CSVData/Table.csv",
        .bundleName = "CSVData",
        .async = true,
        .resource = true,
        .isBundle = true},
       false},
  };
  for (auto [source, atOnce] : sources) {
    bool loaded = false;
    source.loadedCallback = [&] { loaded = true; };
    // For the later sources the table is returned before it is filled, so its rows may be read
    // only after the callback.
    const auto table = CSVUtility::LoadDictionary<std::string, PreferenceCSVData>(source);
    EXPECT_EQ(loaded, atOnce);
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(table->at("speed").Value, "3");

    source.path += "x";
    source.loadedCallback = [] { ADD_FAILURE() << "a missing table called back"; };
    // A missing asset in a bundle gives an empty list, while a missing file or resource throws
    // during the call, even when asynchronous.
    if (source.isBundle) {
      EXPECT_THAT(*CSVUtility::LoadList<PreferenceCSVData>(source), IsEmpty());
    } else {
      EXPECT_THROW(CSVUtility::LoadList<PreferenceCSVData>(source), DataParserException);
    }
    // Gives a wrong callback time to arrive while the failing one is still set.
    Frames(3);
  }
}

}  // namespace
}  // namespace Melvo
