/*
 * Makes runs on drawn charts fail or stop, to see what a continue, a pause or a refused song
 * leaves behind. Start puts a chart on the stage and PlayRows hits rows in order; a row left alone
 * or a Tap in a wrong lane then ends the run. AwaitEnd brings the offer or the result to
 * Screens(), and Continue takes the offer. Rows lie 240 ticks apart from tick 720 on, and a run-up
 * is 720 ticks, or three rows. A bar in a drawn chart is an event and takes up no row.
 */
#include "app/game_manager.h"
#include "app/seams.h"
#include "data/state/data_manager.h"
#include "engine/assets/files.h"
#include "play_test.h"
#include "services/analytics_manager.h"
#include "support/analytics_events.h"

// Misses, continues, pauses, and songs that cannot be played.
namespace Melvo::Mode::Zirize {
namespace {

using FailureTest = PlayTest;

TEST_F(FailureTest, AMissedRowSlidesBackAndAContinueRewindsToItsRunUp) {
  AnalyticsManager::Instance().Init();
  Start("1|2341+34-2|1");
  player.PlayRows(4);
  const ZirizeNoteBase& missed = *Game().FrontNote();
  ASSERT_EQ(missed.NoteStartTick(), 1680);
  RunToTick(1680 + 215);
  EXPECT_TRUE(IsPlaying());

  AwaitEnd();
  EXPECT_EQ(Game().EndType(), EndType::JudgeMentOut);
  EXPECT_NEAR(missed.NoteGroup().WorldPosition().y, kJudgementLineY, 0.3f);
  const ContinueOffer& offer = Screens().offer.value();
  EXPECT_EQ(std::tuple(offer.curScore, offer.getStar, offer.continueCount), std::tuple(4, 1, 0));
  // The chord, the hold and the tap before the event.
  EXPECT_EQ(offer.nextNeedScore, 2 + 4 + 1);

  Continue();
  EXPECT_NEAR(Tick(), 1680 - 720, 1);
  Frames(2);
  EXPECT_LT(Game().BPM(), 103);
  // The row behind is not armed, and beside the failed row a touch is harmless.
  RunToTick(1400);
  Tap(4, 1920);
  Tap(2, 1680);
  EXPECT_TRUE(IsPlaying());
  TakeSampleCount();
  Tap(1, 1680);
  EXPECT_EQ(TakeSampleCount(), 2);
  EXPECT_EQ(Info().Score(), 5);

  // The rest of the chord, the hold and the tap: 5 + 1 + 4 + 1 = 11.
  player.PlayRows(3);
  EXPECT_EQ(Info().Score(), 11);
  EXPECT_THAT(testing_support::AnalyticsEvents(),
              testing::IsSupersetOf({"GameModeSelect Mode=EndlessTileMode",
                                     "Continue_Play MusicIndex=1 Mode=EndlessTileMode"}));
}

TEST_F(FailureTest, AfterAPassThePointsStillNeededCountFromTheFirstTileOnThoughAnEventComesBefore) {
  Song().BonusTiles = 0;
  Song().BonusBoxList.clear();
  Start("|.12|34");
  player.PlayRows(4);
  ASSERT_EQ(Info().GetStar(), 3);

  AwaitEnd();
  ASSERT_EQ(Game().EndType(), EndType::JudgeMentOut);
  EXPECT_EQ(Info().LastHitNoteIndex(), 6);
  // The first crown is the next step: the two taps up to the second event.
  EXPECT_EQ(Screens().offer.value().nextNeedScore, 2);
}

TEST_F(FailureTest, ATouchBesideAComingRowEndsTheRunAndAContinueRewindsToTheNextRow) {
  Start("1|2341234123412341234");
  player.PlayRows(2);
  Tap(4, 960);
  EXPECT_TRUE(IsPlaying()) << "that row was hit";
  Tap(1, 1440);
  EXPECT_EQ(Game().EndType(), EndType::MissNoteHit);
  Tap(3, 1200);
  EXPECT_EQ(Info().Score(), 2);

  AwaitEnd();
  Continue();
  EXPECT_NEAR(Tick(), 1200 - 720, 1);
  // A continue starts slowly, below 103 BPM in its first frames. After about two seconds the tempo
  // is back at the 130 that the event had brought.
  PlayUntil([&, end = host.SteadyTime() + 2.1] { return host.SteadyTime() > end; });
  EXPECT_EQ(Game().BPM(), 130);
  const ZirizeNoteBase& next = *Game().FrontNote();
  // Lane counts from 0 and Tap from 1. This touches the next lane to the right, and from the last
  // lane it wraps: (3 + 1) % 4 + 1 = 1.
  Tap((next.Lane() + 1) % kLaneCount + 1, next.NoteStartTick());
  EXPECT_EQ(Game().EndType(), EndType::MissNoteHit);
}

TEST_F(FailureTest, AContinueNeedsAStarAndComesThreeTimes) {
  Start("1|234");
  // The event has not been passed, so no star is held and the run ends without an offer. The
  // second run plays one row more.
  player.PlayRows(1);
  AwaitEnd();
  EXPECT_FALSE(Screens().offer);

  Start("1|234");
  player.PlayRows(2);
  for (int used = 0; used < 3; ++used) {
    AwaitEnd();
    EXPECT_EQ(Screens().offer.value().continueCount, used);
    Continue();
  }
  AwaitEnd();
  EXPECT_FALSE(Screens().offer);
  EXPECT_EQ(Screens().result.value().getStar, 1);
}

TEST_F(FailureTest, TheTutorialGoesOnUntilThreeStarsAreHeld) {
  Start("1-|2|3|41", kTutorial);
  for (int used = 0; used < 5; ++used) {
    AwaitEnd();
    Continue();
  }
  // 4 for the hold and 1 for each of three taps. The last row is left to fail, and with three
  // stars even the tutorial makes no offer.
  player.PlayRows(4);
  EXPECT_EQ(Info().Score(), 7);
  AwaitEnd();
  EXPECT_FALSE(Screens().offer);
}

TEST_F(FailureTest, AContinueRearmsTheTileThatRanOutThoughABoxHasItsIndex) {
  // The box of the second pass lies beside note 8, and the run fails at note 9.
  Song().BonusTiles = 0;
  Song().BonusBoxList = {9};
  Start("123412341234");
  player.PlayRows(12 + 8);
  const Ref<ZirizeNoteBase> missed = Game().FrontNote();
  // The failed note and the box share the index 9, so an index alone does not tell which of them
  // to rearm. The 24 points at the end show that the four rows left could be hit.
  ASSERT_EQ(missed->Index(), 9);
  const auto isBox = [](const ZirizeNoteBase* note) { return note->NoteType() == ZirizeNoteType::BonusBox; };
  ASSERT_TRUE(std::ranges::any_of(Game().UseNoteList(), isBox));

  AwaitEnd();
  Continue();
  EXPECT_NEAR(Tick(), missed->NoteStartTick() - 720, 1);
  player.PlayRows(4);
  EXPECT_EQ(Info().Score(), 24);
}

TEST_F(FailureTest, ABoxAheadCanStillBeTakenAfterAContinue) {
  Song().BonusTiles = 0;
  Start("123412341234");
  player.PlayRows(12 + 5);
  AwaitEnd();
  Continue();
  player.PlayRows(7);
  EXPECT_EQ(Screens().boxes, 1);
}

TEST_F(FailureTest, ABoxInTheRowOfTheLastHitCanStillBeTakenAfterAContinue) {
  Song().BonusTiles = 0;
  Start("111111111111");
  player.PlayRows(12 + 6);
  const auto isBox = [](const ZirizeNoteBase* note) { return note->NoteType() == ZirizeNoteType::BonusBox; };
  const auto found = std::ranges::find_if(Game().UseNoteList(), isBox);
  ASSERT_NE(found, Game().UseNoteList().end());
  const int boxLane = (*found)->Lane() + 1;
  const int boxTick = (*found)->NoteStartTick();
  // The row of the box and the one before it are hit, the box is left, and a wrong lane one row
  // later ends the run. The rewind goes to 720 ticks before that row, which is 480 before the box,
  // so the box comes by again.
  RunToTick(boxTick - 300);
  Tap(1, boxTick - 240);
  Tap(1, boxTick);
  Tap(2, boxTick + 240);
  ASSERT_EQ(Game().EndType(), EndType::MissNoteHit);

  AwaitEnd();
  Continue();
  Tap(boxLane, boxTick);
  Run(0.6);
  EXPECT_EQ(Screens().boxes, 1);
}

TEST_F(FailureTest, APauseWindsBackToARunUpAndResumesAfterTheReadyCount) {
  stage.InstallChart(kSong, DrawnChart("1234..........1"));
  ASSERT_TRUE(Load(kSong));
  Game().ZirizeGamePause();
  EXPECT_FALSE(GameManager::Instance().IsPause()) << "the run has not started";

  stage.Start();
  player.PlayRows(3);
  RunToTick(1440 - 100);
  Game().ZirizeGamePause();
  EXPECT_TRUE(Game()._applicationPauseUI->IsActiveSelf());
  // One touch in the right lane and one in a wrong lane: while paused, neither scores or ends the
  // run.
  Tap(4, 1440);
  Tap(1, 1440);
  Game().ZirizeGameUnPause();
  Run(1.9);
  EXPECT_FALSE(Game()._applicationPauseUI->IsActiveSelf());
  EXPECT_NEAR(Tick(), 1440 - 720, 1);
  EXPECT_EQ(Info().Score(), 3);

  player.PlayRows(1);
  EXPECT_EQ(Info().Score(), 4);
  // A row that is far off is not brought nearer.
  RunUntil([&] { return Game().FrontNote(); });
  // The next row is at 1440 + 11 * 240 = 4080, so its run-up would begin at 3360. Moving the clock
  // there would skip part of the wait.
  const float before = Tick();
  Game().ZirizeGamePause();
  EXPECT_EQ(Tick(), before);
}

TEST_F(FailureTest, APauseHoldsAnAnnouncementAndResumesItAtOnce) {
  Start("12");
  PlayUntil([&] { return !IsPlaying(); });
  Game().ZirizeGamePause();
  // Longer than the announcement lasts, so without the pause play would be on again.
  Run(5);
  EXPECT_FALSE(IsPlaying());
  Game().ZirizeGameUnPause();
  EXPECT_FALSE(GameManager::Instance().IsPause());
  Run(2.1);
  EXPECT_TRUE(IsPlaying());
}

TEST_F(FailureTest, ASongThatCannotBePlayedGivesAMessageAndSavesNothing) {
  int messages = 0;
  Seams::Instance().showMessage = [&](std::string text, Action) {
    messages += std::string_view{text} == "SONG_LOAD_FAIL";
  };
  const auto savedBefore = ReadFile(dataFolder.Path() / "Data/GameData.data", kAnySize);
  const auto expectRefused = [&](int song) {
    const int before = messages;
    EXPECT_FALSE(Load(song));
    EXPECT_EQ(messages, before + 1);
    // A refused song must also do nothing when the stage is started and a result is asked for.
    stage.Start();
    Run(3);
    Game().GameResult();
    EXPECT_EQ(Game().MusicState(), BGMState::State_None);
  };

  stage.InstallChartText(kSong, "{\"ZirizeNoteList\": [");
  expectRefused(kSong);
  stage.InstallChart(kSong, DrawnChart("12|"));
  expectRefused(kSong);
  // A playable chart goes back in first, so that the last refusal below comes from the tempo step
  // of 0 and not from the chart.
  stage.InstallChart(kSong, DrawnChart("12"));
  expectRefused(kTutorial);  // it has no chart
  expectRefused(99);
  Song().BpmStep = {0};
  expectRefused(kSong);
  EXPECT_EQ(ReadFile(dataFolder.Path() / "Data/GameData.data", kAnySize), savedBefore);
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
