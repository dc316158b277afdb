/*
 * Tests that design tables written as CSV text reach the typed records and lookup helpers that
 * read them. A test puts its CSV in an enciphered bundle, as a download would leave it, or among
 * the built-in resources, loads it through the shared CSVDataManager, and then asks the utilities
 * for values. In each CSV the first row names the columns and the second, a row of "t", yields no
 * record. The theme test at the end skips the CSV and fills the table directly, because it is
 * about where pictures and skeletons are found.
 */
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/server_layout.h"
#include "content/encryption_utility.h"
#include "data/rules/bonus_box_utility.h"
#include "data/rules/key_value_info_utility.h"
#include "data/rules/language_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/rules/music_thema_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/tables/csv_data_manager.h"
#include "engine/assets/files.h"
#include "engine/graphics/bitmap.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

class DesignTables : public testing_support::EngineTest {
 protected:
  // As if it had been downloaded.
  static void CacheBundle(const std::string& name, const Files& files) {
    // Assets are keyed by bundle name and file, so Language.csv in the bundle CSVData is written
    // as CSVData/Language.csv below the asset prefix.
    std::map<std::string, Bytes> assets;
    for (const auto& [file, content] : files) assets[name + "/" + file] = ToBytes(content);
    const Bytes bundle = Bundle::Write(assets, AssetBundles::kAssetPrefix);
    const auto enciphered = EncryptionUtility::EncryptData(bundle, EncryptType::File);
    // The bundle is enciphered as a whole, and its path is in lower case: Thema/ListBg lands in
    // Bundle/thema/listbg. ReplaceFile returns an error code, which is false on success.
    ASSERT_FALSE(ReplaceFile(application::DataDir() / "Bundle" / LowerCase(name), enciphered.value()));
  }

  // Restarts last, so that the engine comes up with the folder set and already filled.
  void SetResources(const Files& files) {
    options.resourceDir = resources_.Path();
    for (const auto& [file, content] : files)
      ASSERT_FALSE(ReplaceFile(resources_.Path() / file, AsBytes(content)));
    Restart();
  }

  static CSVDataManager& Tables() { return CSVDataManager::Instance(); }

 private:
  testing_support::TempFolder resources_;
};

TEST_F(DesignTables, DownloadedTextsTakeOverFromTheBuiltInOnes) {
  SetResources({{"CSVData/Language.csv", "Key,English\nt,t\nHELLO,built in\n"}});
  // The columns stand in another order than in the built-in table, with an unknown one between
  // them, so values must be matched by header and not by position.
  CacheBundle("CSVData", {{"Language.csv", "English,Extra,Key\nt,t,t\ndownloaded,x,HELLO\n"}});
  Tables().DefaultLoadCSVData();
  // The bundle is already cached here, yet the default load reads only the built-in text and does
  // not count as done.
  EXPECT_EQ(LanguageUtility::GetDescription("HELLO"), "built in");
  EXPECT_FALSE(Tables().LoadedDone());

  Tables().LoadCSVData();
  EXPECT_EQ(LanguageUtility::GetDescription("HELLO"), "downloaded");
  // Neither table has a Russian column, so the lookup falls back to the key itself.
  EXPECT_EQ(LanguageUtility::GetDescription("HELLO", LanguageType::Russian), "HELLO");
  EXPECT_TRUE(Tables().LoadedDone()) << "the other tables are missing, which is no error";
}

TEST_F(DesignTables, ColumnsFillTheirMembers) {
  // Quotes keep a cell with commas whole, which is how one cell can hold a list such as "2,1" or a
  // title with a comma in it.
  CacheBundle("CSVData", {{"KeyValueInfo.csv", "Key,Value\nt,t\nGOLD_MAX,999\n"},
                          {"MusicInfo.csv",
                           "UnlockType,Thema,ZirizeType,BpmStep,TitleEnglish,OptionType\nt,t,t,t,t,t\n"
                           ",3,1,\"84.5,90\",\"Twinkle, Twinkle\",2\n"},
                          {"PlayerLevel.csv", "Level,RewardAp,RewardCoin\nt,t,t\n7,5,100\n"},
                          {"MusicGroup.csv", "Use,MusicIndex\nt,t\nTRUE,\"2,1\"\n"},
                          {"BonusBox.csv", "Index,Type,BonusBoxRewardList\nt,t,t\n4,Normal,\"8,9\"\n"},
                          {"BonusBoxReward.csv", "Index,RewardType\nt,t\n8,Ruby\n9,1\n"}});
  Tables().LoadCSVData();
  // The CSV has no Index column, yet its only row answers to index 1.
  const auto* song = MusicInfoUtility::GetMusicInfoData(1);
  ASSERT_TRUE(song);
  EXPECT_EQ(song->ThemaIndex, 3);
  EXPECT_EQ(song->instrumentType, InstrumentType::ACUSITC_ZIRIZE);
  EXPECT_EQ(song->StartBpm(), 84.5f);
  EXPECT_EQ(song->Title(), "Twinkle, Twinkle");
  EXPECT_EQ(song->OptionType, MusicOptionType::Stage_Secret);
  // The row begins with an empty cell, which leaves UnlockType at None instead of failing.
  EXPECT_EQ(song->UnlockType, MusicUnlockType::None);
  EXPECT_EQ(ConstantUtility::GoldMax(), 999);
  EXPECT_EQ(PlayerLevelUtility::GetRewardCoin(7), 100);
  EXPECT_THAT(Tables().MUSICGROUPINFO.at(0).MusicIndex, ElementsAre(2, 1));
  EXPECT_THAT(BonusBoxUtility::GetBonusBox(4)->RewardList, ElementsAre(8, 9));
  EXPECT_EQ(BonusBoxUtility::GetRewardData(8)->RewardType, BonusBoxRewardType::Ruby);
  // An enum cell may hold a name or a number: "Ruby" is read by name, "1" becomes Gold.
  EXPECT_EQ(BonusBoxUtility::GetRewardData(9)->RewardType, BonusBoxRewardType::Gold);
}

TEST_F(DesignTables, ABrokenTableStopsTheLoadAndConstantsStayZero) {
  // The second song has an empty BpmStep, which is what breaks MusicInfo. The other two tables are
  // well formed.
  CacheBundle("CSVData", {{"KeyValueInfo.csv", "Key,Value\nt,t\nGOLD_MAX,999\n"},
                          {"MusicInfo.csv", "BpmStep,Index\nt,t\n120,1\n,2\n"},
                          {"PlayerLevel.csv", "Level\nt\n1\n"}});
  EXPECT_THROW(Tables().LoadCSVData(), DataParserException);
  EXPECT_FALSE(Tables().LoadedDone());
  // KeyValueInfo was read before the failure and keeps its row, but constants such as GoldMax are
  // not filled from it unless the load gets through.
  EXPECT_EQ(Tables().KEYVALUEINFO.size(), 1u);
  EXPECT_EQ(ConstantUtility::GoldMax(), 0);
  EXPECT_TRUE(Tables().MUSICINFO.empty() && Tables().PLAYERLEVELINFO.empty());
}

TEST_F(DesignTables, AThemeHasAKeyForEachGradientPosition) {
  // The positions 0 to 100 become 0 to 1, and colour parts are divided by 255: 51 gives 0.2 and
  // 102 as a fourth part gives an alpha of 0.4. The cell "9,9" has too few parts and the third
  // colour has no column, so both turn black, while the absent last colour is clear.
  CacheBundle("CSVData", {{"MusicThemaInfo.csv",
                           "Index,Gradient,GradientColor2_1,GradientColor2_2,GradientColor2_4\nt,t,t,t,t\n"
                           "6,\"0,25,50,75,100\",\"255,51,0\",\"9,9\",\"0,0,255,102\"\n"}});
  Tables().LoadCSVData();
  const auto steps = MusicThemaInfoUtility::GetThemaData(6)->StepColorInfos();
  ASSERT_EQ(steps.size(), 3u);
  using testing::FieldsAre;
  EXPECT_THAT(steps[1].colorKeys, ElementsAre(FieldsAre(0, Color{1, 0.2f, 0, 1}), FieldsAre(0.25f, kBlack),
                                              FieldsAre(0.5f, kBlack), FieldsAre(0.75f, Color{0, 0, 1, 0.4f}),
                                              FieldsAre(1, kClear)));
}

TEST_F(DesignTables, TheFirstThemeIsBuiltInAndTheOthersComeInBundles) {
  using namespace MusicThemaInfoUtility;
  const std::string page(AsText(EncodePng(Bitmap(1, 1))));
  const auto atlasWith = [](const std::string& sprite) {
    return R"({"pages": ["atlas-0.png"], "sprites": {")" + sprite +
           R"(": {"page": 0, "rect": [0,0,1,1], "size": [1,1]}}})";
  };
  const std::string skeleton = R"({"bones": {"root": {}}, "animations": {}})";
  SetResources({{"Thema/ListBg/atlas.json", atlasWith("box_Day")},
                {"Thema/ListBg/atlas-0.png", page},
                {"Thema/IngameBg/Day/Skeleton/Day.json", skeleton}});
  CacheBundle("Thema/ListBg", {{"atlas.json", atlasWith("box_Night")}, {"atlas-0.png", page}});
  CacheBundle("Thema/IngameBg/Dark", {{"Night/Skeleton/Night.asset", skeleton}});
  // The rows are out of order on purpose: a theme is found by its Index, not by its place in the
  // table.
  Tables().MUSIC_THEMAINFO = {{.Index = 2, .BundleName = "Dark", .FileName = "Night"},
                              {.Index = 1, .FileName = "Day"},
                              {.Index = 3, .BundleName = "Absent", .FileName = "Day"}};
  for (const int index : {1, 2, 3, 4}) {
    // Theme 1 comes from the resources and theme 2 from the cached bundles. Theme 3 names a bundle
    // that was never cached and theme 4 has no row, so both give null.
    EXPECT_EQ(LoadThemaListBgSprite(index) != nullptr, index <= 2) << index;
    EXPECT_EQ(LoadIngameThema(index) != nullptr, index <= 2) << index;
  }

  ClearAll_ListBgThemaBundle();
  // The loop left two bundles open, one for list backgrounds and one for the Dark theme. Each
  // clearing call lets go of its own kind only.
  EXPECT_EQ(AssetBundleManager::Instance().LoadedAssetBundles().size(), 1u);
  ClearAll_IngameThemaBundle();
  EXPECT_TRUE(AssetBundleManager::Instance().LoadedAssetBundles().empty());
}

}  // namespace
}  // namespace Melvo
