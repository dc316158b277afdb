/*
 * Checks what the gold, ruby and level counters show while a change is running and after it. The
 * fixture builds all three under one bar for a new player and lets frames pass, so each test
 * starts from settled values.
 */
#include "data/bus/play_data_manager.h"
#include "screens/common/counters/counters_template.h"
#include "screens/ingame/ingame_part_test.h"

namespace Melvo {
namespace {

using namespace testing_support;

class CountersTest : public IngamePartTest {
 protected:
  CountersTest() {
    NewNode().AddChild("Bar", [this](Node& bar) {
      gold = kit::GoldCounter(bar, {});
      ruby = kit::RubyCounter(bar, {});
      level = kit::LevelCounter(bar, {});
    });
    Frames();
  }

  Ref<MyGold> gold;
  Ref<MyRuby> ruby;
  Ref<MyLevel> level;
};

TEST_F(CountersTest, GoldCountsUpAndComesToRest) {
  // The count runs from the starting 500 to 500 + 1734 = 2234. After three frames it is still on
  // its way, in the thousands.
  gold->AddGold(1734, true);
  Frames(3);
  EXPECT_THAT(gold->_goldTxt->GetText(), ::testing::StartsWith("1,"));
  Run(0.1);
  EXPECT_EQ(gold->_goldTxt->GetText(), "2,234");
  EXPECT_NEAR(gold->_scaleGroup->transform.scale.x, 1, 1e-4);
}

TEST_F(CountersTest, PurchasesAreShownAtOnce) {
  PlayDataManager::Instance().Lobby().UnlockSpecialMusic(kGoldSong);
  PlayDataManager::Instance().Lobby().UnlockSpecialMusic(kRubySong);
  EXPECT_EQ(gold->_goldTxt->GetText(), "200");
  EXPECT_EQ(ruby->_rubyTxt->GetText(), "10");
}

TEST_F(CountersTest, ExperienceOverflowsIntoTheNextLevel) {
  // Level 1 takes 100, so 90 + 60 leaves 50 towards the 200 of level 2, a gauge of 0.25.
  level->SetLvUI(1, 90);
  level->AddExp(60, true);
  ASSERT_TRUE(RunUntil([&] { return level->_lvTxt->GetText() == "2"; }, 0.15));
  EXPECT_LT(level->_gaugeImg->fillAmount, 0.1f);
  Run(0.3);
  EXPECT_FLOAT_EQ(level->_gaugeImg->fillAmount, 0.25f);

  // Level 4 is the last one here: the surplus is dropped and the gauge stays full.
  level->AddExp(1000, false);
  EXPECT_EQ(level->_lvTxt->GetText(), "4");
  EXPECT_EQ(level->_gaugeImg->fillAmount, 1);
}

}  // namespace
}  // namespace Melvo
