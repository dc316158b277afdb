/*
 * These tests open the bonus box and level-up popups, drive them with taps, the back key and
 * elapsed time, and compare the visible texts with the player's balances. A popup that has closed
 * is seen through its Ref, which then tests false, so most tests end by running until that
 * happens. The bonus box also hands its total gold to a callback, and the fixture collects those
 * totals in a list to show how often and with what value it ran.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "reward_test.h"
#include "screens/ingame/result/level_up_new_music_info_item.h"
#include "screens/ingame/result/levelup_gauge_animation.h"

namespace Melvo {
namespace {

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

constexpr std::string_view kBoxTap = "BonusBoxOpenPopupUI.OnClickBonusBox";

class BonusBoxPopupTest : public RewardTest {
 protected:
  // Needs the previous popup to be gone before it is called again, because the Ref is overwritten.
  // The list of reported amounts is not cleared, so a second opening adds to it.
  void Open(const std::vector<int>& boxes) {
    popup = BonusBoxOpenPopupUI::CreatePopup();
    popup->Open(boxes, [this](int gold) { reported.push_back(gold); });
  }
  bool RunToEnd() {
    return RunUntil([&] { return !popup; });
  }

  Ref<BonusBoxOpenPopupUI> popup;
  std::vector<int> reported;
};

// Four ids are passed but "x 3" is shown, since 99 is not counted. The gold varies from run to
// run, so the test takes the credited difference and looks for that same number among the texts.
TEST_F(BonusBoxPopupTest, CreditsWhatItShowedWhenItClosesByItself) {
  Open({1, 99, 1, 1});
  Run(1);
  PressBack();
  EXPECT_TRUE(Shows("x 3"));
  Press(kBoxTap);
  Run(2.6);
  EXPECT_EQ(player.Gold, 500);
  // The texts have to be collected while the popup is open. The balance is still 500 here, which
  // shows that the gold is credited later, on closing.
  const std::vector<std::string> shown = VisibleTexts();

  ASSERT_TRUE(RunToEnd());
  const int gold = player.Gold - 500;
  EXPECT_THAT(gold, ::testing::AllOf(::testing::Ge(330), ::testing::Le(360)));
  EXPECT_THAT(shown, IsSupersetOf({"+" + std::to_string(gold), std::string("+3")}));
  EXPECT_EQ(player.Ruby, 23);
  EXPECT_THAT(reported, ElementsAre(gold));
}

// The pictures that fly out of the box while it opens.
std::set<std::string> Thrown(SkeletonGraphic& box) {
  std::set<std::string> thrown;
  const std::span<const BonePose> pose = box.State()->Pose();
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // The pose holds the sprite index as a number beside the other channels. A negative index is
    // skipped before it can reach the name lookup, and pose entry i belongs to bone i.
    const int sprite = static_cast<int>(pose[i][BonePose::kSprite]);
    if (box.Data()->bones[i].name.starts_with("loot") && pose[i][BonePose::kAlpha] > 0 && sprite >= 0) {
      thrown.insert(box.Data()->spriteNames.at(sprite));
    }
  }
  return thrown;
}

TEST_F(BonusBoxPopupTest, TheOpeningBoxThrowsOutWhatItGives) {
  using enum BonusBoxRewardType;
  // Adds id 4 to the rewards that the fixture's tables already hold, so that a box can give Ap.
  tables.BONUSBOX_REWARDINFO.push_back({4, Ap, 2, 0, 0});
  // Sets are compared, so two rewards with the same picture count once: {1, 2} yields only the
  // coin.
  const std::vector<std::pair<std::vector<int>, std::set<std::string>>> cases{
      {{1, 2}, {"common/coin"}},
      {{1, 4}, {"common/coin", "common/ap"}},
      {{3}, {"common/ruby"}},
      {{4, 3, 2}, {"common/coin", "common/ap", "common/ruby"}}};
  for (const auto& [rewards, icons] : cases) {
    SCOPED_TRACE(::testing::PrintToString(rewards));
    tables.BONUSBOXINFO = {{1, BonusBoxType::Normal, rewards}};
    Open({1, 1});
    Press(kBoxTap);
    std::set<std::string> thrown;
    for (int frame = 0; frame < 120; ++frame) {
      // The pictures are gathered over 120 frames, so they need not all be visible in the same
      // one.
      thrown.merge(Thrown(*popup->_bonusBoxLootAnimation));
      Frames(1);
    }
    EXPECT_EQ(thrown, icons);
    ASSERT_TRUE(RunToEnd());
  }
}

// The ids 1, 2, 1 form two groups: both boxes of id 1 pay 200 together, then id 2 pays 100. The
// balance goes 500, 700, 800, and the callback runs once with the sum of 300.
TEST_F(BonusBoxPopupTest, EachTypeOfBoxIsOpenedAndCreditedInTurn) {
  tables.BONUSBOXINFO = {{1, BonusBoxType::Normal, {1}}, {2, BonusBoxType{1}, {1, 3}}};
  Open({1, 2, 1});
  Press(kBoxTap);
  // Five seconds without a tap credit nothing while another group is waiting; the next tap does
  // it.
  Run(5);
  EXPECT_EQ(player.Gold, 500);
  Press(kBoxTap);
  EXPECT_EQ(player.Gold, 700);
  Press(kBoxTap);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(player.Gold, 800);
  EXPECT_THAT(reported, ElementsAre(300));
}

// The handlers are called directly, so the second close arrives even if the button could no longer
// be tapped.
TEST_F(BonusBoxPopupTest, ClosingTwiceCreditsADoubledGroupOnce) {
  Open({1});
  Press(kBoxTap);
  Run(2.5);
  popup->OnClickAdVideo();
  popup->OnClickClose();
  popup->OnClickClose();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(player.Ruby, 22);
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(BonusBoxPopupTest, WithoutAKnownBoxItClosesWithNothing) {
  Open({99});
  ASSERT_TRUE(RunToEnd());
  // The callback still runs when there was nothing to open, with 0.
  EXPECT_THAT(reported, ElementsAre(0));
}

using LevelUpPopupTest = RewardTest;

TEST_F(LevelUpPopupTest, BackKeyWalksThroughTheRewardsAndTheSongsInStageOrder) {
  player.SetLevel(2);
  tables.MUSICINFO[0].Level = 2;
  // Moves the first song behind the second by stage, so table order and stage order differ and the
  // expected titles prove the sorting.
  tables.MUSICINFO[0].StageNum = 9;
  const Ref<LevelUpPopupUI> popup = LevelUpPopupUI::CreatePopup();
  popup->Open(300, 0);
  Run(1.2);
  PressBack();  // too early
  EXPECT_TRUE(Shows("200") && Shows("+300") && Shows("x 300"));
  // The second argument of Open was 0, and a zero amount is left out.
  EXPECT_FALSE(Shows("x 0"));

  ASSERT_TRUE(RunUntil([] { return CanPress("LevelUpPopupUI.OnClickClose"); }));
  EXPECT_TRUE(Shows("500"));
  PressBack();
  PressBack();  // too early again
  ASSERT_TRUE(RunUntil([] { return CanPress("LevelUpPopupUI.OnClickNext"); }));
  std::vector<std::string> titles;
  for (const auto& row : popup->_newMusicGroupParent->Children()) {
    // Inactive rows may remain in the group and do not count as shown songs.
    if (!row->IsActiveSelf()) continue;
    const SongCard& card = *row->Get<LevelUpNewMusicInfoItem>()->_card;
    titles.push_back(card._musicTitleText->GetText());
    EXPECT_EQ(card._points->_pointImages[0]->sprite, card._points->_starEmptySprite);
  }
  EXPECT_THAT(titles, ElementsAre("Song 2", "Song 1"));

  PressBack();
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 1));
}

// Both buttons must still become reachable in turn when no song belongs to the level.
TEST_F(LevelUpPopupTest, ALevelWithoutSongsCanStillBeClosed) {
  player.SetLevel(3);
  const Ref<LevelUpPopupUI> popup = LevelUpPopupUI::CreatePopup();
  popup->Open(0, 0);
  EXPECT_THAT(AnalyticsEvents(), IsSupersetOf({"LevelUp CurLv=3", "LevelUp_3"}));
  Press("LevelUpPopupUI.OnClickClose");
  Press("LevelUpPopupUI.OnClickNext");
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 1));
}

TEST_F(LevelUpPopupTest, TheShineSweepsWithinItsGauge) {
  Node& shine = NewNode();
  shine.transform.size = {200, 10};
  shine.Add<LevelupGaugeAnimation>();
  float widest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    widest = std::max(widest, shine.Size().x);
    // The gauge is 200 wide, so its edges lie 100 from the centre. Centre offset plus half the
    // shine's width must stay within that, with 0.01 left for rounding.
    ASSERT_LE(std::abs(shine.transform.position.x) + shine.Size().x / 2, 100.01f);
  }
  // Sizes are sampled once a frame, so the peak may be missed by a little.
  EXPECT_NEAR(widest, 100, 3);
}

}  // namespace
}  // namespace Melvo
