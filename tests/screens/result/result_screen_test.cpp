/*
 * Plays the result screen through its reveal and checks what it shows on the way, what it waits
 * for and where it leads. Open fills in a finished run and starts the reveal; the tests then stop
 * at a popup, press a key or run on until the lobby button can be pressed. The gold shown lags
 * behind the player's real gold, because the amount already includes what the screen has yet to
 * count up. The last test calls the choice of the next song directly, without a screen.
 */
#include "app/global_value_utility.h"
#include "reward_test.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/ingame_result_ui.h"

namespace Melvo {
namespace {

using namespace testing_support;

class ResultScreenTest : public RewardTest {
 protected:
  IngameResultUI& Open(RunResult run, GameModeType mode = GameModeType::EndlessTileMode) {
    // The song and the level before the run are overwritten here, so a test sets just the rewards
    // and ranks it needs.
    run.musicIndex = kFirstSong;
    run.preLevel = 1;
    auto& result = Build<IngameResultUI>(BuildIngameResult, /*hidden=*/true);
    result.Open(mode, /*speedUpStep=*/7, run);
    return result;
  }
  bool RunToButtons() {
    // The lobby button can be pressed once the reveal is over, so this stands for the end of the
    // whole sequence.
    return RunUntil([] { return CanPress("IngameResultUI.OnClickLobby"); });
  }
};

TEST_F(ResultScreenTest, EveryRankHasItsAnimations) {
  const struct {
    int stars, crowns;
    std::string_view intro, idle;
  } ranks[] = {{0, 0, "star_intro_00", "star_intro_00"},  {1, 0, "star_intro_01", "star_idle_01"},
               {2, 0, "star_intro_02", "star_idle_02"},   {3, 0, "star_intro_03", "star_idle_03"},
               {3, 1, "Crown_intro_01", "Crown_idle_01"}, {3, 2, "Crown_intro_02", "Crown_idle_02"},
               {3, 3, "Crown_intro_03", "Crown_idle_03"}};
  for (const auto& rank : ranks) {
    SCOPED_TRACE(rank.intro);
    IngameResultUI& result = Open({.getStar = rank.stars, .getCrown = rank.crowns});
    Frames(2);
    EXPECT_EQ(result._resultRankSkeleton->CurrentAnimation(), rank.intro);
    ASSERT_TRUE(RunToButtons());
    // The idle animation takes over after the intro, except with no stars, where the intro's name
    // stays.
    EXPECT_EQ(result._resultRankSkeleton->CurrentAnimation(), rank.idle);
    EXPECT_EQ(result._bravoGroupObject->IsActiveSelf(), rank.crowns == 3);
    EXPECT_EQ(result._nextStageBtnObject->IsActiveSelf(), rank.stars > 0);
    // The old screen has to go before the next round, or its lobby button would end the wait for
    // the new one at once.
    result.GetNode().DestroyNow();
  }
}

TEST_F(ResultScreenTest, BonusGoldArrivesBeforeTheBoxesAndExperienceAfterThem) {
  // The player's gold already holds the bonus of 30, so the bar starts at 530 - 30 = 500 and has
  // reached 530 when the box is opened.
  player.Gold = 530;
  GoodsBar& bar = *Open({.getStar = 3, .getBonusPoint = 30, .getBonusBoxList = {1}, .getExp = 50})._goodsBar;
  const auto shownGold = [&] { return bar._myGold->_goldTxt->GetText(); };
  Frames(2);
  EXPECT_EQ(shownGold(), "500");

  Press("BonusBoxOpenPopupUI.OnClickBonusBox");
  EXPECT_EQ(shownGold(), "530");
  EXPECT_EQ(bar._myLevel->_gaugeImg->fillAmount, 0);

  ASSERT_TRUE(RunToButtons());
  // The box adds at least 110 to the 530. The experience follows after it: 50 of the 100 that
  // level 1 takes is half a gauge.
  EXPECT_GE(player.Gold, 640);
  EXPECT_EQ(shownGold(), std::to_string(player.Gold));
  EXPECT_FLOAT_EQ(bar._myLevel->_gaugeImg->fillAmount, 0.5f);
}

TEST_F(ResultScreenTest, BackKeyLeavesOnlyAfterTheReveal) {
  Open({.getStar = 1});
  Run(1);
  // One second in, the reveal is still running and the key does nothing. The same press after the
  // reveal leads to the lobby.
  PressBack();
  EXPECT_FALSE(IsSceneInTransition());
  ASSERT_TRUE(RunToButtons());
  PressBack();
  EXPECT_TRUE(IsSceneInTransition());
  EXPECT_EQ(SceneLoader::Instance()->_loadsceneType, SceneType::Lobby);
}

TEST_F(ResultScreenTest, AChallengeStampsItsStepAndWaitsForTheUnlockPopup) {
  constexpr std::string_view kClose = "SpeedUpChallengeUnlockPopupUI.OnClickClose";
  Open({.getBonusPoint = 35}, GameModeType::SpeedUpChallengeMode);
  // A new player has 500 gold, so the bar begins at 500 - 35 = 465.
  ASSERT_TRUE(RunUntil([] { return Shows("465"); }));
  Run(0.6);
  EXPECT_TRUE(Shows("7"));
  PressBack();  // too early
  // Even after ten seconds the popup is open and the gold has not moved: the reveal waits for the
  // popup to close. The back press below closes it, and the count then reaches 500.
  Run(10);
  EXPECT_TRUE(CanPress(kClose));
  EXPECT_TRUE(Shows("465"));

  PressBack();
  ASSERT_TRUE(RunToButtons());
  EXPECT_TRUE(Shows("500"));
}

TEST_F(ResultScreenTest, PopupsWithoutTemplatesAreSkipped) {
  for (const auto path : {LevelUpPopupUI::RESOURCES_PATH, BonusBoxOpenPopupUI::RESOURCES_PATH,
                          SpeedUpChallengeUnlockPopupUI::RESOURCES_PATH}) {
    // These templates build empty nodes, so the popup component is absent. The level-up, the box
    // and the unlock must then be passed over without holding up the reveal.
    Scenes().RegisterTemplate(std::string(path), [](Node&) {});
  }
  Open({.getBonusPoint = 1, .isLevelUp = true, .getBonusBoxList = {1}}, GameModeType::ClearMode);
  EXPECT_TRUE(RunToButtons());
}

TEST_F(ResultScreenTest, NextStageFollowsTheListThatTheSongCameFrom) {
  const auto next = [&](TabMenuType tab, int song, BottomMenuType menu = BottomMenuType::BM_Music) {
    // The choice depends on the two menu selections kept globally, so both are set for every call.
    // Song numbers start at 1, hence the index of song - 1.
    GlobalValueUtility::Instance().gSelectedLobyTabMenu = tab;
    GlobalValueUtility::Instance().gSelectedBottomMenu = menu;
    return GetNextStageMusicIndex(tables.MUSICINFO.at(song - 1));
  };
  using enum TabMenuType;
  auto& records = DataManager::MusicInfo();
  tables.MUSICGROUPINFO.push_back({2, true, {kRubySong}});
  tables.MUSICINFO.back().OptionType = MusicOptionType::Stage_Normal;  // but its level is not reached

  EXPECT_EQ(next(Stage, kFirstSong), kSecondSong);
  // The stage list comes round at its end. Once both songs have stars, the secret song takes its
  // place after the second, and the way round then leads through it.
  EXPECT_EQ(next(Stage, kSecondSong), kFirstSong);
  records.SetMusicInfo(kFirstSong, 3, 0, 1, false, false);
  records.SetMusicInfo(kSecondSong, 1, 0, 1, false, false);
  EXPECT_EQ(next(Stage, kSecondSong), kSecretSong);
  EXPECT_EQ(next(Stage, kSecretSong), kFirstSong);
  // A song that is not in the stage list has no next stage there.
  EXPECT_EQ(next(Stage, kGoldSong), kNoNextStage);

  records.SetMusicLike(kGoldSong, true);
  // A list with one song has no next stage, as the song would follow itself. With two liked songs,
  // one that is not liked leads to the first in the list.
  EXPECT_EQ(next(Like, kGoldSong), kNoNextStage);
  records.SetMusicLike(kFirstSong, true);
  EXPECT_EQ(next(Like, kFirstSong), kGoldSong);
  EXPECT_EQ(next(Like, kSecondSong), kFirstSong);
  // With the bottom menu on Home the Like tab does not count, and the stage order gives the second
  // song.
  EXPECT_EQ(next(Like, kFirstSong, BottomMenuType::BM_Home), kSecondSong);

  DataManager::SpecialMusicInfo().SetUnlockSpecialMusic(kGoldSong);
  // Locked songs are passed over, so the gold song has no successor until the ruby song is
  // unlocked too.
  EXPECT_EQ(next(Special, kGoldSong), kNoNextStage);
  DataManager::SpecialMusicInfo().SetUnlockSpecialMusic(kRubySong);
  EXPECT_EQ(next(Special, kGoldSong), kRubySong);
}

}  // namespace
}  // namespace Melvo
