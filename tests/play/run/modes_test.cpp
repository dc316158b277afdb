/*
 * Plays one chart through whole runs in several modes and checks the clock, the tempo, the points
 * and what Screens() was told. PlayRows hits rows and PlayUntil plays on until something holds,
 * while Run and RunUntil touch nothing themselves. Ticks go on counting from pass to pass, so
 * expected places are sums of kPassEnd, bars and the length of a pass, 4800 - 720 = 4080.
 * Screens().announced gathers the announcements as letters, in order.
 */
#include "data/state/data_manager.h"
#include "play/tiles/auto_play_utility.h"
#include "play_test.h"

// Whole runs without a miss.
namespace Melvo::Mode::Zirize {
namespace {

using testing::ElementsAre;

// Fifteen rows worth twenty points, with two events. They play from tick 720, and the last ends at 4800.
constexpr std::string_view kChart = "12|3412|3412341--2+43";
constexpr int kRows = 15;
// Twelve taps, 5 for the hold, 2 for the chord and 1 for the closing tap.
constexpr int kPoints = 20;
constexpr int kPassEnd = 4800 + 240;
constexpr int kBar = 1920;
// The clock may be this far past a tick when a frame notices.
constexpr float kFrameTicks = 60;

using ModesTest = PlayTest;

TEST_F(ModesTest, TheTutorialIsOnePassAndThenNoLongerTheTutorial) {
  Start(kChart, kTutorial);
  ASSERT_TRUE(player.PlayRows(kUntilTheEnd));
  EXPECT_EQ(Game().EndType(), EndType::GameClear);
  EXPECT_NEAR(Tick(), kPassEnd, kFrameTicks);
  EXPECT_EQ(Game().BPM(), 140);
  AwaitEnd();

  EXPECT_EQ(Screens().announced, "SSS");
  ASSERT_TRUE(Screens().result);
  EXPECT_TRUE(Screens().result->isTutorial);
  EXPECT_EQ(Screens().result->score, kPoints);
  EXPECT_EQ(Game().MusicState(), BGMState::State_End);

  // The finished run has been noted, so the same song now loads as an ordinary one.
  ASSERT_TRUE(Load(kTutorial));
  EXPECT_FALSE(Game().IsTutorial());
}

class EndlessTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(EndlessTest, GoesThroughBonusTimeToThreeCrownsInItsThirdPass) {
  // The parameter is a frame rate: places and points must not depend on how finely time is cut.
  host.frameTime = 1.0 / GetParam();
  // Three boxes are laid out and two allowed, so the third, 9, must be missing from the result.
  testing_support::SetKeyValue("BONUSBOX_MAX_COUNT", 2);
  Song().BonusBoxList = {7, 8, 9};
  Start(kChart);

  PlayUntil([&] { return Game().GameState() == ZirizeGameMode::GameStateType::BonusTime; });
  EXPECT_NEAR(Tick(), kPassEnd, kFrameTicks);
  const double announcedAt = host.SteadyTime();
  AwaitPlay();
  EXPECT_NEAR(host.SteadyTime() - announcedAt, 2, 0.05);
  Frames();
  EXPECT_EQ(Game().UseNoteList().back()->NoteStartTick(), kPassEnd + kBar);
  EXPECT_EQ(SoundManager::Instance().ActiveSoundCount(), 1);

  int lastBonusRow = 0;
  PlayUntil([&] {
    // The list can be empty in a frame before the phase ends, so the last row seen is remembered.
    if (!Game().UseNoteList().empty()) lastBonusRow = Game().UseNoteList().back()->NoteStartTick();
    return !IsPlaying();
  });
  EXPECT_EQ(SoundManager::Instance().ActiveSoundCount(), 0);
  PlayUntil([&] { return Game().FrontNote(); });
  const int secondPass = Game().FrontNote()->NoteStartTick();
  EXPECT_EQ(secondPass, lastBonusRow + 240 + 240 + 2160);

  // The third pass follows three rows behind the second, with no announcement.
  player.PlayRows(kRows);
  EXPECT_EQ(Info().GetCrown(), 2);
  EXPECT_EQ(Game().FrontNote()->NoteStartTick(), secondPass + (4800 - 720) + 720);
  player.PlayRows(kRows);
  Run(0.25);
  EXPECT_EQ(Screens().announced, "SSSBPCCC");
  EXPECT_EQ(Screens().backgroundSteps, 9);
  EXPECT_EQ(Game().BPM(), 210);

  AwaitEnd();
  // With three crowns there is nothing left to reach. Closing the offer instead of taking it
  // brings the result.
  EXPECT_EQ(Screens().offer->nextNeedScore, 0);
  Screens().offer->onCloseCallback();
  const RunResult& result = Screens().result.value();
  EXPECT_EQ(result.score, 3 * kPoints);
  EXPECT_EQ(result.getCrown, 3);
  EXPECT_EQ(result.getBonusPoint, 20);
  EXPECT_THAT(result.getBonusBoxList, ElementsAre(7, 8));
  EXPECT_EQ(std::tuple(Screens().score, Screens().bonusPoints, Screens().boxes), std::tuple(60, 20, 2));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, EndlessTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

TEST_F(ModesTest, ASongWithoutBonusTilesOrBoxesGoesStraightToItsPhaseChange) {
  Song().BonusTiles = 0;
  Song().BonusBoxList.clear();
  Start(kChart);
  PlayUntil([&] { return !IsPlaying(); });

  // Half a second in, the tempo takes its first step; the others wait for the clock.
  Run(1.5);
  EXPECT_EQ(Game().BPM(), 141);
  PlayUntil([&] { return Game().FrontNote(); });
  // The second pass starts where the bonus rows would have: 5040 + 1920 = 6960.
  EXPECT_EQ(Game().FrontNote()->NoteStartTick(), kPassEnd + kBar);
  player.PlayRows(kRows);
  EXPECT_EQ(Screens().announced, "SSSPCC");
  EXPECT_EQ(Screens().boxes, 0);
}

TEST_F(ModesTest, MissingEveryBonusTileDoesNoHarmAndLeavingStopsTheirMusic) {
  Start(kChart);
  player.PlayRows(kRows);
  ASSERT_TRUE(RunUntil([&] { return Screens().announced == "SSSBP"; }));
  EXPECT_EQ(Game().EndType(), EndType::None);

  Start(kChart);
  // One bonus row is hit, so its music is playing when the stage is destroyed.
  player.PlayRows(kRows + 1);
  ASSERT_EQ(SoundManager::Instance().ActiveSoundCount(), 1);
  stage.root->DestroyNow();
  EXPECT_EQ(SoundManager::Instance().ActiveSoundCount(), 0);
}

// The fixture's first step goes from 120 to 130 BPM over one row: a quarter of a second in ten steps.
TEST_F(ModesTest, ATempoStepClimbsOneAtATimeOverARow) {
  Start("1|2222");
  player.PlayRows(1);
  std::vector<std::pair<double, float>> tempos{{host.SteadyTime(), Game().BPM()}};
  const auto playAndNote = [&] {
    player.Step();
    if (Game().BPM() != tempos.back().second) tempos.emplace_back(host.SteadyTime(), Game().BPM());
    return Game().BPM() >= 130;
  };
  ASSERT_TRUE(RunUntil(playAndNote, 2));
  player.LiftFingers();

  // Entry 0 is the tempo before the step, and entry i being 120 + i shows that no value was
  // jumped. Ten changes leave nine gaps between the first and the last: 0.25 * 9 / 10 = 0.225
  // seconds.
  for (std::size_t i = 1; i < tempos.size(); ++i) EXPECT_EQ(tempos[i].second, 120 + i);
  EXPECT_NEAR(tempos.back().first - tempos[1].first, 0.25 * 9 / 10, host.frameTime);
}

TEST_F(ModesTest, TheClearModeEndsABarAfterItsSecondPass) {
  SetMode(GameModeType::ClearMode);
  Start(kChart);
  ASSERT_TRUE(player.PlayRows(kUntilTheEnd));
  // The second pass begins at 5040 + 1920 = 6960 and ends 4080 later, and the closing bar leads to
  // 12,960.
  EXPECT_NEAR(Tick(), kPassEnd + kBar + (4800 - 720) + kBar, kFrameTicks);
  EXPECT_EQ(Game().BPM(), 130);
  AwaitEnd();

  EXPECT_EQ(Screens().announced, "SSSPCCC");
  EXPECT_EQ(Screens().backgroundSteps, 5);
  EXPECT_EQ(Screens().result.value().score, 2 * kPoints);
  EXPECT_THAT(Screens().result->getBonusBoxList, ElementsAre(1));
}

TEST_F(ModesTest, TheChallengeCountsEveryStep) {
  SetMode(GameModeType::SpeedUpChallengeMode);
  Start(kChart);
  PlayUntil([&] { return Info().GetCrown() == 3; });
  EXPECT_EQ(Info().Score(), 2 * kPoints);
  EXPECT_EQ(Info().TargetBpm(), 190);

  AwaitEnd();
  Screens().offer.value().onCloseCallback();
  EXPECT_EQ(DataManager::MusicInfo().GetMusicInfo(kSong)->MaxSpeedUpStep, 7);
}

TEST_F(ModesTest, AClosingChordIsOneStep) {
  Start("1|23+4");
  player.PlayRows(3);
  // One letter for the event and one for the chord that ends the pass, whose two tiles must not
  // count twice.
  EXPECT_EQ(Screens().announced, "SS");
}

TEST_F(ModesTest, TilesBeyondTheTenThousandthStillLieOverTheBlankOnes) {
  ZirizeJsonData chart = DrawnChart("1234");
  // The filler goes behind the start note, which has index 0, and takes the indexes 1 to
  // kBlankNoteIndex, so the four taps are numbered beyond it.
  chart.ZirizeNoteList.insert(chart.ZirizeNoteList.begin() + 1, kBlankNoteIndex, ZirizeNoteInfo{});
  stage.InstallChart(kSong, chart);
  Start(kSong);
  player.PlayRows(4);
  EXPECT_EQ(Info().Score(), 4);
}

TEST_F(ModesTest, AutoPlayPressesEveryTileAndIgnoresAWrongTouch) {
  AutoPlayUtility::Instance().IsAutoPlay = true;
  Start(kChart, kTutorial);
  // The first row is in lane 1, so this touch would end a run that is played by hand.
  Tap(4, 720);
  AwaitEnd();
  EXPECT_EQ(Screens().result.value().score, kPoints);
}

TEST_F(ModesTest, AStallOfHalfASecondDoesNotEndARun) {
  Song().BpmStep = {300};
  Start(kChart);
  for (int row = 0; row < kRows; row += 3) {
    player.PlayRows(3);
    // At 300 BPM half a second is 0.5 * 300 / 60 * 480 = 1200 ticks, or five rows. Letting them
    // all slip by at once would end the run.
    host.AdvanceClock(0.5);
    Frames();
  }
  EXPECT_EQ(Info().Score(), kPoints);
  EXPECT_EQ(Game().EndType(), EndType::None);
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
