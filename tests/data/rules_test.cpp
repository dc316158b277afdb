/*
 * Checks the rules that the game derives from its tables, the song records, the player and the
 * downloaded lists: sorting and listing songs, opening secret songs, levelling up, choosing texts,
 * comparing versions and showing the maintenance notice. The tests edit the tables in place, often
 * between two checks, and expect the next call to follow the edit. Earn() and SetPreference() put
 * in the progress and the downloaded values that the rules read.
 */
#include "content/downloaded_lists.h"
#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/rules/preference_data_utility.h"
#include "data_test.h"

namespace Melvo {
namespace {

using namespace testing_support;
using testing::ElementsAre;

class Rules : public DataTest {
 protected:
  static void Earn(int musicIndex, int stars, int crowns = 0) {
    Songs().SetMusicInfo(musicIndex, stars, crowns, 0, false, true);
  }
  static void SetPreference(const std::string& key, const std::string& value) {
    DownloadedLists::Instance().PreferenceData[key] = {key, value};
  }
};

TEST_F(Rules, SongsSortByStageOrPointsWithSecretsFirst) {
  // Puts the secret song 3 on the same stage as song 2, to show that the secret one goes first on
  // a tie in both directions.
  Tables().MUSICINFO[kSecretSong - 1].StageNum = 2;
  Earn(1, 1, 1);
  Earn(4, 1);
  // 99 is in no table row: a sort drops it, while Max hands the list back untouched, 99 included.
  const std::vector source{5, 2, 99, 1, 3, 4};
  using enum MusicSortType;
  EXPECT_THAT(MusicInfoUtility::Sort(source, StageNumberAsc), ElementsAre(1, 3, 2, 4, 5));
  EXPECT_THAT(MusicInfoUtility::Sort(source, StageNumberDesc), ElementsAre(5, 4, 3, 2, 1));
  // Song 1 has a star and a crown, song 4 a star, the rest nothing. The songs without points keep
  // the order 3, 2, 5 whether points rise or fall; only the groups of equal points change places.
  EXPECT_THAT(MusicInfoUtility::Sort(source, PointAsc), ElementsAre(3, 2, 5, 4, 1));
  EXPECT_THAT(MusicInfoUtility::Sort(source, PointDesc), ElementsAre(1, 4, 3, 2, 5));
  EXPECT_EQ(MusicInfoUtility::Sort(source, Max), source);
  // Songs without a record count as having no points, and sorting must not create records for
  // them: only those of songs 1 and 4 are there.
  EXPECT_EQ(Songs().MusicInfoList.size(), 2u);
}

TEST_F(Rules, SongListsLeaveOutWhatIsNotInUse) {
  // The lists point into the table itself, so entries are compared by address. That holds as long
  // as the table is not resized in between.
  const auto* songs = Tables().MUSICINFO.data();
  EXPECT_THAT(MusicInfoUtility::GetNormalMusicInfoListByLevel(2), ElementsAre(&songs[1]));
  Tables().MUSICINFO[1].Use = Tables().MUSICINFO[4].Use = false;
  EXPECT_THAT(MusicInfoUtility::GetNormalMusicInfoListByLevel(2), ElementsAre());
  // This list still has song 2 after its Use was cleared: unlike the two others, it does not look
  // at that flag. It also includes the secret song 3, which the normal list leaves out.
  EXPECT_THAT(MusicInfoUtility::GetMusicInfoListByLevel(2), ElementsAre(&songs[1], &songs[2]));
  EXPECT_THAT(MusicInfoUtility::SpecialMusicList(), ElementsAre(&songs[3]));
}

TEST_F(Rules, TheGoldNoticeNeedsALockedSongThatThePlayerCanAfford) {
  Player().Gold = 299;
  EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
  Player().Gold = 300;
  EXPECT_TRUE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
  Specials().SetUnlockSpecialMusic(kGoldSong);
  EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
}

TEST_F(Rules, ASecretSongOpensByTheOtherSongsOfItsGroup) {
  const auto isOpen = [] { return MusicGroupInfoUtility::IsOpenGroupSecretMusic(1, kSecretSong); };
  Earn(kFirstSong, 3, 3);
  // Progress on the secret song itself and on the gold song does not help to open it; the star on
  // the second song does.
  Earn(kSecretSong, 3, 3);
  Earn(kGoldSong, 3, 3);
  EXPECT_FALSE(isOpen());
  Earn(kSecondSong, 1);
  EXPECT_TRUE(isOpen());

  Tables().MUSICINFO[kSecretSong - 1].UnlockType = MusicUnlockType::Crown;
  // The same records now count by crowns. The second song has a star but no crown yet, so the
  // secret song closes again.
  EXPECT_FALSE(isOpen());
  Earn(kSecondSong, 3, 1);
  EXPECT_TRUE(isOpen());
  Tables().MUSICGROUPINFO[0].Use = false;
  EXPECT_FALSE(isOpen());
}

TEST_F(Rules, TheOpenSongsOfLevelsEndWithTheGroupTable) {
  using MusicGroupInfoUtility::OpenSongsOfGroups;
  // The extreme bounds must be cut to the table before any counting: a loop up to kMax would
  // overflow its counter or run for billions of steps.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  EXPECT_THAT(OpenSongsOfGroups(1, 1), ElementsAre(kFirstSong, kSecondSong));
  EXPECT_EQ(OpenSongsOfGroups(kMin, kMax), OpenSongsOfGroups(1, 1));
  EXPECT_THAT(OpenSongsOfGroups(2, kMax), ElementsAre());
}

TEST_F(Rules, HomeOffersTheLatestSongWithTheLeastProgress) {
  EXPECT_EQ(Songs().GetHomeDefaultPlayMusicIndex(), 1);
  Earn(5, 1);
  Earn(2, 0);
  Earn(4, 0);
  // Recorded last and without progress, yet passed over while advertisements remain for it. Once
  // that count is 0 it wins over song 4, although its index is lower.
  Earn(kSecretSong, 0);
  EXPECT_EQ(Songs().GetHomeDefaultPlayMusicIndex(), 4);
  Songs().SetRemainAdCount(kSecretSong, 0);
  EXPECT_EQ(Songs().GetHomeDefaultPlayMusicIndex(), kSecretSong);
}

TEST_F(Rules, ExperienceStopsWhereTheTableDoes) {
  using PlayerLevelUtility::AddExp;
  using Reached = PlayerLevelUtility::LevelAndExp;
  // 50 + 60 = 110; leaving level 1 takes 100, so level 2 starts with 10.
  EXPECT_EQ(AddExp(1, 50, 60), (Reached{2, 10}));
  // A level past the table is brought to its top, 4, where no experience is held.
  EXPECT_EQ(AddExp(9, 40, 10), (Reached{4, 0}));
  // A level that needs 0 ends the climb like the top one. Of 5010 points 100 are spent on level 1
  // and the rest is dropped; subtracting 0 again and again would never finish.
  Tables().PLAYERLEVELINFO[1].NextLevelUpExp = 0;
  EXPECT_EQ(AddExp(1, 10, 5000), (Reached{2, 0}));
  Tables().PLAYERLEVELINFO.clear();
  EXPECT_EQ(AddExp(1, 10, 5000), (Reached{0, 0}));
  EXPECT_FALSE(PlayerLevelUtility::IsMaxLevel(0));
}

TEST_F(Rules, TextsFallBackOnlyForKeysThatTheDownloadLacks) {
  using LanguageUtility::GetDescription;
  // All three keys get a built-in text, so a wrong fallback would show up as "built in".
  for (const char* key : {"BUILT_IN", "EMPTY", "KOREAN_ONLY"})
    Tables().DEFAULT_LANGUAGE[key].English = "built in";
  Tables().LANGUAGE["EMPTY"].English = "";
  Tables().LANGUAGE["KOREAN_ONLY"].Korean = "하나\\n둘";
  EXPECT_EQ(GetDescription("BUILT_IN"), "built in");
  EXPECT_EQ(GetDescription("BUILT_IN", LanguageType::Max), "built in");
  // A downloaded text that is empty is still an answer. A downloaded key with no text in the
  // current language gives the key itself, not the built-in text.
  EXPECT_EQ(GetDescription("EMPTY"), "");
  EXPECT_EQ(GetDescription("KOREAN_ONLY"), "KOREAN_ONLY");
  EXPECT_EQ(GetDescription("UNKNOWN"), "UNKNOWN");
  EXPECT_EQ(Tables().MUSICINFO[0].Title(), "Song 1");

  OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
  EXPECT_EQ(GetDescription("KOREAN_ONLY"), "하나\n둘");
  EXPECT_EQ(Tables().MUSICINFO[0].Title(), "노래 1");
}

TEST_F(Rules, ATextWithBadPlaceholdersStillShows) {
  // Arguments go in once, so the "{0}" passed as the second one is not filled in again. Doubled
  // braces become single ones, and placeholders with no argument, with a name or without an end
  // stay as written.
  Tables().LANGUAGE["TEXT"].English = "{1} of {0}, {{0}} {2} {x} {";
  EXPECT_EQ(LanguageUtility::GetDescriptionFormat("TEXT", 3, "{0}"), "{0} of 3, {0} {2} {x} {");
}

TEST_F(Rules, VersionsCompareNumberByNumber) {
  // The version is set before Restart() so that the restarted program runs as 1.2.9.
  options.version = "1.2.9";
  Restart();
  EXPECT_FALSE(PreferenceDataUtility::IsUnderVersion());
  // Parts compare as numbers, so 10 is above 9. A blank in front and a suffix behind do not stop
  // the reading.
  for (const char* newer : {"1.2.10", "1.10", "1.2.9.1", "10", " 1.3-beta"}) {
    SetPreference("MIN_VERSION", newer);
    EXPECT_TRUE(PreferenceDataUtility::IsUnderVersion()) << newer;
  }
  for (const char* allowed : {"", "1.2.9", "1.2.9.0", "1.02.8", "1.2", "0.99.99", "soon"}) {
    SetPreference("MIN_VERSION", allowed);
    EXPECT_FALSE(PreferenceDataUtility::IsUnderVersion()) << allowed;
  }
}

TEST_F(Rules, TheMaintenanceNoticeIsKoreanOrEnglish) {
  EXPECT_FALSE(PreferenceDataUtility::IsInspect());
  SetPreference("INSPECT", "tRue");
  SetPreference("INSPECT_MESSAGE_KOREAN", "점검");
  SetPreference("INSPECT_MESSAGE_ENGLISH", "Back\\nsoon");
  EXPECT_TRUE(PreferenceDataUtility::IsInspect());
  OptionDataManager::Instance().SetLanguageType(LanguageType::ChineseSimplified);
  EXPECT_EQ(PreferenceDataUtility::InspectMessage(), "Back\nsoon");
  OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
  EXPECT_EQ(PreferenceDataUtility::InspectMessage(), "점검");
}

}  // namespace
}  // namespace Melvo
