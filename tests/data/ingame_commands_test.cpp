/*
 * Plays single commands of a run and checks what they pay, refuse and save. A table of runs gives
 * the player's state and old record before, the reported run, and the expected result and record
 * after. Values are mostly checked after Relaunch, which shows that they reached the save file.
 * The expected balances build on a new player's 500 gold, 5 AP and 20 rubies.
 */
#include <limits>
#include <set>

#include "app/global_value_utility.h"
#include "data/rules/bonus_box_utility.h"
#include "data_test.h"
#include "support/analytics_events.h"

namespace Melvo {
namespace {

using namespace testing_support;
using enum GameModeType;
using GameData::MusicInfo;
using testing::ElementsAre;

using IngameCommands = DataTest;

// Subscribes on construction and keeps each delivered result, so a test can check both the values
// and that they came once.
struct ResultListener : IPlayDataCallbackBase {
  ResultListener() { AddPlayDataBaseCallback(); }
  std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const override {
    return {{PlayData::Protocol::INGAME::GAME_RESULT, Receiver<&ResultListener::Receive>}};
  }
  void Receive(const RunResult& values) { received.push_back(values); }

  std::vector<RunResult> received;
};

struct RunCase {
  std::string name;
  int level;
  int exp;
  // Empty when the song has no record yet; the run then has to create one.
  std::optional<MusicInfo> recordBefore;
  RunReport run;
  RunResult result;
  MusicInfo recordAfter;
};

// clang-format off
// Record: song, stars, crowns, score, step, like, bonus, advertisements.
// Run:    song, score, stars, crowns, bonus, tutorial, boxes, mode, step.
// Result: song, score, stars, crowns, bonus gold, tutorial, new record, level-up, its gold, its AP, boxes,
//         experience, level and experience before, level and experience after.
const RunCase kRuns[] = {
    {"a first run without a point", 1, 0, {},
     {1, 0, 0, 0, 0, false, {}, EndlessTileMode, 0},
     {1, 0, 0, 0, 0, false, false, false, 0, 0, {}, 0, 1, 0, 1, 0},
     {1, 0, 0, 0, 0, false, true, 3}},
    {"experience rounds up", 1, 10, {},
     {1, 101, 2, 0, 7, false, {1, 1}, EndlessTileMode, 2},
     {1, 101, 2, 0, 7, false, true, false, 0, 0, {1, 1}, 5, 1, 10, 1, 15},
     {1, 2, 0, 101, 0, false, true, 3}},
    {"an equal score is no record, and a worse run takes nothing away", 1, 98, {{1, 3, 1, 25, 5, true, false, 1}},
     {1, 25, 2, 0, 0, false, {}, Practice, 9},
     {1, 25, 2, 0, 0, false, false, false, 0, 0, {}, 1, 1, 98, 1, 99},
     {1, 3, 1, 25, 5, true, false, 1}},
    {"exactly enough for a level", 1, 99, {},
     {1, 25, 3, 0, 4, false, {}, EndlessTileMode, 0},
     {1, 25, 3, 0, 4, false, true, true, 10, 1, {}, 1, 1, 99, 2, 0},
     {1, 3, 0, 25, 0, false, false, 3}},
    {"two levels at once, at the song's limit", 1, 20, {},
     {1, 100'000, 3, 3, 0, false, {}, EndlessTileMode, 0},
     {1, 100'000, 3, 3, 0, false, true, true, 30, 3, {}, 500, 1, 20, 3, 220},
     {1, 3, 3, 100'000, 0, false, false, 3}},
    {"reaching the top level loses the rest", 3, 290, {},
     {1, 1000, 1, 0, 0, false, {}, EndlessTileMode, 0},
     {1, 1000, 1, 0, 0, false, true, true, 30, 3, {}, 40, 3, 290, 4, 0},
     {1, 1, 0, 1000, 0, false, true, 3}},
    {"at the top level experience is only reported", 4, 0, {},
     {1, 1000, 1, 0, 3, false, {}, EndlessTileMode, 0},
     {1, 1000, 1, 0, 3, false, true, false, 0, 0, {}, 40, 4, 0, 4, 0},
     {1, 1, 0, 1000, 0, false, true, 3}},
    {"a level without a row goes nowhere", 0, 7, {},
     {1, 50, 0, 0, 0, false, {}, EndlessTileMode, 0},
     {1, 50, 0, 0, 0, false, true, true, 0, 0, {}, 2, 0, 7, 0, 0},
     {1, 0, 0, 50, 0, false, true, 3}},
    {"the tutorial keeps bonus time and pays no full clear", 1, 0, {},
     {1, 50, 3, 3, 2, true, {}, ClearMode, 0},
     {1, 50, 3, 3, 2, true, true, false, 0, 0, {}, 2, 1, 0, 1, 2},
     {1, 3, 3, 50, 0, false, true, 3}},
    {"the first full clear pays every bonus tile", 1, 0, {{1, 3, 2, 10, 0, false, false, 3}},
     {1, 50, 3, 3, 2, false, {}, ClearMode, 0},
     {1, 50, 3, 3, 20, false, true, false, 0, 0, {}, 2, 1, 0, 1, 2},
     {1, 3, 3, 50, 0, false, false, 3}},
    {"the second pays nothing", 1, 0, {{1, 3, 3, 90, 0, false, false, 3}},
     {1, 50, 3, 3, 2, false, {}, ClearMode, 0},
     {1, 50, 3, 3, 0, false, false, false, 0, 0, {}, 2, 1, 0, 1, 2},
     {1, 3, 3, 90, 0, false, false, 3}},
    {"a challenge raises the best step", 1, 0, {{1, 0, 0, 0, 5, false, true, 3}},
     {1, 50, 1, 0, 0, false, {}, SpeedUpChallengeMode, 6},
     {1, 50, 1, 0, 0, false, true, false, 0, 0, {}, 2, 1, 0, 1, 2},
     {1, 1, 0, 50, 6, false, true, 3}},
    {"and never lowers it", 1, 0, {{1, 0, 0, 0, 5, false, true, 3}},
     {1, 50, 1, 0, 0, false, {}, SpeedUpChallengeMode, 3},
     {1, 50, 1, 0, 0, false, true, false, 0, 0, {}, 2, 1, 0, 1, 2},
     {1, 1, 0, 50, 5, false, true, 3}},
};
// clang-format on

TEST_F(IngameCommands, ARunGivesItsResultAndIsSaved) {
  // The scores give one experience point for 25, rounded up: 101 gives 5. The song's limit cuts
  // 100,000 down to 500. From level 1 with 20 points that makes 520, less 100 and 200 for two
  // levels, which leaves 220 at level 3.
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    // Wipes the previous case, whose record and rewards would otherwise count here.
    SaveFile().DeleteGameData();
    Player().SetLevel(c.level);
    Player().Exp = c.exp;
    if (c.recordBefore) Songs().MusicInfoList.push_back(*c.recordBefore);

    // Created anew in each round, so its list holds the results of this run alone.
    ResultListener listener;
    EXPECT_EQ(Ingame().InGameResult(c.run), PlayDataResult::Done);
    EXPECT_THAT(listener.received, ElementsAre(c.result));

    Relaunch();
    EXPECT_THAT(Songs().MusicInfoList, ElementsAre(c.recordAfter));
    // The result reports level 0 as it was, but the loaded player cannot stay below level 1.
    EXPECT_EQ(Player().Level, std::max(c.result.curLevel, 1)) << "a level below the table loads as the first";
    EXPECT_EQ(Player().Exp, c.result.curExp);
    // The bonus and the level-up reward are added separately: the first full clear gives 500 + 20
    // + 0 = 520, two levels at once give 500 + 0 + 30 = 530.
    EXPECT_EQ(Player().Gold, 500 + c.result.getBonusPoint + c.result.levelUpRewardGold);
    EXPECT_EQ(Player().Ap, 5 + c.result.levelUpRewardAp);
    EXPECT_EQ(Player().Ruby, 20);
  }
}

TEST_F(IngameCommands, ALevelUpRaisesTheExperienceNeeded) {
  // 2500 points give 100 experience, just enough to leave level 1, and level 2 then needs 200.
  Ingame().InGameResult({.musicIndex = kFirstSong, .score = 2500});
  EXPECT_EQ(Player().MaxExp, 200);
}

TEST_F(IngameCommands, BoxesAreDrawnOnceOverTheirWholeRange) {
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) {
    BonusBoxInfo group;
    group.AddBox(BonusBoxUtility::GetBonusBox(1));
    // There is no box 99, so adding it must leave the group with box 1 alone.
    group.AddBox(BonusBoxUtility::GetBonusBox(99));
    ASSERT_THAT(group.boxList, ElementsAre(1));
    drawn.insert(group.GetTotalReward(BonusBoxRewardType::Gold));
  }
  // Both ends of the range have to turn up. If the 11 values are equally likely, 300 draws miss a
  // given one with a chance of about 4 in 10 trillion.
  EXPECT_THAT(drawn, ElementsAre(110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120));
}

TEST_F(IngameCommands, AnAdvertisementDoublesABoxButNothingIsEverTakenAway) {
  using enum BonusBoxRewardType;
  // Gold doubles from 10 to 20. The negative AP entry is ignored, so 5 stays 5.
  const BonusBoxInfo group{.isAdReward = true, .totalRewardGroups = {{Gold, 10}, {Ap, -3}, {Ruby, 1}}};
  // One below the maximum, while the doubled reward is 2: the sum has to stop at the maximum and
  // not overflow.
  Player().Ruby = std::numeric_limits<int>::max() - 1;
  EXPECT_EQ(Ingame().InGameBonusBoxOpen(&group), PlayDataResult::Done);
  Relaunch();
  EXPECT_EQ(Player().Gold, 520);
  EXPECT_EQ(Player().Ap, 5);
  EXPECT_EQ(Player().Ruby, std::numeric_limits<int>::max());
}

TEST_F(IngameCommands, EachContinueCostsMore) {
  // The analytics event below names this song.
  GlobalValueUtility::Instance().PlayMusicIndex = kSecondSong;
  // One gold short of the price of 300. The refused try must not send an event, since a single one
  // is expected after both calls.
  Player().Gold = 299;
  EXPECT_EQ(Ingame().InGameGoldContinue(2), PlayDataResult::Refused);
  Player().Gold = 300;
  EXPECT_EQ(Ingame().InGameGoldContinue(2), PlayDataResult::Done);
  EXPECT_THAT(AnalyticsEvents(), ElementsAre("Continue_Play_2 MusicIndex=2 Mode=EndlessTileMode"));
  Relaunch();
  EXPECT_EQ(Player().Gold, 0);

  // At a price of 0 the player's empty purse would do, yet the continue is refused: a price that
  // is not positive counts as invalid.
  SetKeyValue("INGAME_CONTINUE_GOLD", 0);
  EXPECT_EQ(Ingame().InGameGoldContinue(0), PlayDataResult::Refused);
}

}  // namespace
}  // namespace Melvo
