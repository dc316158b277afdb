/*
 * Gives the lobby's commands known songs, balances and clock readings, then checks what they leave
 * in the song records, the special-song records, the player's purse and the analytics events.
 * Several tests call Relaunch() before their last checks, so these see what was saved and loaded
 * again, not what was still in memory. Time moves by hand through host.device, so no test waits.
 */
#include "data_test.h"
#include "support/analytics_events.h"

namespace Melvo {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using testing::ElementsAre;

using LobbyCommands = DataTest;

TEST_F(LobbyCommands, ALikeMakesARecordThatSurvivesARestart) {
  SetKeyValue("SECRET_BOX_AD_COUNT", 7);
  Lobby().UpdateMusicIsLike(kSecondSong, true);
  Relaunch();
  EXPECT_THAT(
      Songs().MusicInfoList,
      ElementsAre(GameData::MusicInfo{.MusicIndex = 2, .IsLike = true, .IsBonus = true, .RemainAdCount = 7}));
}

TEST_F(LobbyCommands, AdvertisementsCountDownFromNoMoreThanTheTableAsks) {
  // The stored 5 is first cut to the 3 that the table asks, so the first advertisement leaves 2;
  // at 0 a further one changes nothing.
  Songs().SetRemainAdCount(kSecretSong, 5);
  for (const int remaining : {2, 1, 0, 0}) {
    Lobby().SecretBoxAdsPlay(kSecretSong);
    EXPECT_EQ(Songs().GetMusicInfo(kSecretSong)->RemainAdCount, remaining);
  }
}

TEST_F(LobbyCommands, SpecialSongsAreBoughtInTheirOwnCurrency) {
  Player().Gold = 299;
  Player().Ruby = 9;
  EXPECT_EQ(Lobby().UnlockSpecialMusic(kGoldSong), PlayDataResult::Refused);
  EXPECT_EQ(Lobby().UnlockSpecialMusic(kRubySong), PlayDataResult::Refused);
  EXPECT_EQ(Lobby().UnlockSpecialMusic(kSecretSong), PlayDataResult::Done);  // Not for sale.
  EXPECT_TRUE(Specials().SpecialMusicInfoList.empty());

  // The events carry the balance before the purchase: 300 gold less 300 leaves 0, and 12 ruby less
  // 10 leaves 2.
  Player().Gold = 300;
  Player().Ruby = 12;
  EXPECT_EQ(Lobby().UnlockSpecialMusic(kGoldSong), PlayDataResult::Done);
  EXPECT_EQ(Lobby().UnlockSpecialMusic(kRubySong), PlayDataResult::Done);
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre("UnLock_Special_Music UnLock_Type=Gold MusicIndex=4 CurGold=300 UseGold=300",
                          "UnLock_Special_Music UnLock_Type=Ruby MusicIndex=5 CurRuby=12 UseRuby=10"));
  Relaunch();
  EXPECT_EQ(Player().Gold, 0);
  EXPECT_EQ(Player().Ruby, 2);
  EXPECT_EQ(Specials().UnLockSpecialMusicInfoList().size(), 2u);
}

TEST_F(LobbyCommands, HighlightPlaysRunOutAndRefillAfterAMinute) {
  // Looks the record up anew on each call, so no pointer is held across Relaunch().
  const auto record = [] { return Specials().GetSpecialMusicInfo(kGoldSong); };
  for (const int left : {2, 1, 0}) {
    EXPECT_TRUE(Specials().IsValidHighlightPlay(kGoldSong));
    Lobby().HighlightAdPlay(kGoldSong);
    EXPECT_EQ(record()->HighlightPlayCount, left);
  }

  // Neither a restart nor a change of the clocks moves the moment.
  host.device.wallTime += 45s;
  host.device.utcOffset = -1h;
  Relaunch();
  EXPECT_FALSE(Specials().IsValidHighlightPlay(kGoldSong));
  EXPECT_EQ(record()->NextHighlightPlayRemaindTime(), 15s);

  // 45 s and 16 s make 61 s, just past the minute that began with the third play.
  host.device.wallTime += 16s;
  EXPECT_EQ(record()->NextHighlightPlayRemaindTime(), 0s);
  EXPECT_TRUE(Specials().IsValidHighlightPlay(kGoldSong));
  EXPECT_EQ(record()->HighlightPlayCount, 3);
}

}  // namespace
}  // namespace Melvo
