/*
 * Calls the rules of a run directly and compares their answers with worked values: the clock, the
 * tempo steps, the lane maps, the bonus plans and the grades. Where a rule reads a song's
 * settings, the fixture's table row is edited in place first. Where a rule draws at random, the
 * test repeats it and checks the share or the set of what came out.
 */
#include <set>

#include "play/run/bonus_plan.h"
#include "play/tiles/auto_play_utility.h"
#include "play_test.h"

// The parts of a run that need no tiles.
namespace Melvo::Mode::Zirize {
namespace {

using Line = MelvoUtility::NoteLine;
using RulesTest = PlayTest;

// Opens the base's members to the test and brings its time up to date in each frame, so that Run
// drives it.
class OpenClock : public GameSystemBase {
 public:
  using GameSystemBase::_bpmChangeCallback;
  using GameSystemBase::SetBPM;
  using GameSystemBase::SetCurrentTime;

 private:
  void Update() override { CalculateCurrentTimeInfo(); }
};

TEST_F(RulesTest, TheClockKeepsItsTickThroughATempoChangeAndAnnouncesEachBarOnce) {
  auto& clock = NewNode().Add<OpenClock>();
  int tempoChanges = 0, bars = 0;
  clock._bpmChangeCallback.Add([&](float, bool) { ++tempoChanges; });
  clock._changeMadi.Add([&] { ++bars; });

  clock.SetBPM(120, false);
  clock.SetBPM(120, false);
  EXPECT_EQ(tempoChanges, 1);
  EXPECT_EQ(clock.GetStartTime(clock.GetTickToTime(1920)), 0);
  EXPECT_EQ(std::pair(clock.JudgeMentDelayTime(), clock.JudgeMentTime()), std::pair(1.75f, 0.5f));

  // A bar lasts 2 s at 120 BPM. This run passes the bar lines at 2 and 4 s; set back to 1, the
  // clock passes both again on its way to 5 without announcing them.
  Run(4.5);
  clock.SetCurrentTime(1);
  Run(4);
  EXPECT_EQ(bars, 2);

  clock.SetBPM(100, false);
  clock.SetCurrentTime(10);
  clock.SetBPM(125, true);
  // The tick is kept, so the time scales with the tempo: 10 * 100 / 125 = 8, and back at 100 it is
  // 10 again.
  EXPECT_FLOAT_EQ(clock.CurrentTime(), 8);
  clock.SetBPM(100, false);
  EXPECT_FLOAT_EQ(clock.CurrentTime(), 10);
}

TEST_F(RulesTest, TempoStepsShrinkFromTheInflectionOn) {
  // 210 with 10 to add rises by the full 10 up to 230, then by 5, 4 and 3. An add of 0 leaves 120
  // alone but still raises 230 by 1 a step, and 990 with 50 to add stops at 1000.
  const struct {
    std::vector<float> listed;
    float add;
    std::vector<float> targets;
  } cases[] = {{{210}, 10, {220, 230, 235, 239, 242}},
               {{100, 150, 240}, 20, {150, 260, 270, 277, 282}},
               {{120}, 0, {120, 120}},
               {{230}, 0, {231, 232}},
               {{990}, 50, {1000, 1000}}};
  stage.Load(kSong);
  for (const auto& [listed, add, targets] : cases) {
    Song().BpmStep = listed;
    Song().AddBpm = add;
    Info().InitializePlayInfo();
    Info().SetMusicInfo(kSong);
    for (const float target : targets) {
      Info().NextStepEventSpeedUp();
      EXPECT_EQ(Info().TargetBpm(), target);
    }
  }
}

TEST_F(RulesTest, LanesAreShiftedOrMirrored) {
  using enum NoteMirrorType;
  // Counted from 0, lane 3 shifted by 5 is 8, which wraps round four lanes to 0.
  EXPECT_EQ(LaneMap(Note_Mirror_Shift, 5, true).GetShiftNoteLine(Line::Line_4), 0);
  EXPECT_EQ(LaneMap(Note_Mirror_Reverse, 5, true).GetShiftNoteLine(Line::Line_3), 1);
  EXPECT_EQ(LaneMap(Note_Mirror_Reverse, 5, false).GetShiftNoteLine(Line::Line_3), 2);
  EXPECT_FALSE(LaneMap().GetShiftNoteLine(Line::None));
  EXPECT_FALSE(LaneMap().GetShiftNoteLine(Line{5}));
}

TEST_F(RulesTest, BonusRowsHoldEveryTileOnLanesOfTheirOwn) {
  for (const int tiles : {1, 2, 10, 200}) {
    std::map<int, std::set<Line>> rows;
    // The set drops a second tile on the same lane, so the count below would then fall short.
    for (const ZirizeNoteInfo& tile : PlanBonusRows(tiles)) rows[tile.StartTick].insert(tile.NoteLine);
    int count = 0, tick = 0;
    for (const auto& [rowTick, lanes] : rows) {
      EXPECT_EQ(rowTick, std::exchange(tick, tick + 240));
      EXPECT_LE(lanes.size(), 3u);
      count += std::ssize(lanes);
    }
    EXPECT_EQ(count, tiles);
  }
}

TEST_F(RulesTest, BoxesFollowTheFirstEventsEverLessOftenAndTakeAFreeLane) {
  // At tick 1920 only lane 3 is free, and at 2400 none is.
  const ZirizeJsonData chart = DrawnChart("1+2+4.1+2+3+4", 1920);
  constexpr int kPasses = 2000;
  std::map<int, int> boxesAt;
  std::vector<ZirizeNoteInfo> boxes;
  for (int pass = 0; pass < kPasses; ++pass) {
    // The vector is reused: boxes left in it from the pass before would be counted again and spoil
    // the shares.
    PlanBonusBoxes(boxes, chart, std::array{1440, 4000, 5000, 6000}, GameModeType::EndlessTileMode);
    for (const ZirizeNoteInfo& box : boxes) {
      ++boxesAt[box.StartTick];
      if (box.StartTick <= 2400) {
        ASSERT_EQ(box.NoteLine, box.StartTick == 1920 ? Line::Line_3 : Line::None);
      }
    }
  }
  // The last four ticks lie 960 after the four events. A share of 0.5 has a standard deviation of
  // about 22 in 2000 passes, so the tolerance of 80 leaves room for chance.
  for (const auto& [tick, share] :
       {std::pair{1920, 1.0}, {2400, 0.75}, {4960, 0.5}, {5960, 0.25}, {6960, 0}}) {
    EXPECT_NEAR(boxesAt[tick], share * kPasses, 0.04 * kPasses) << tick;
  }
}

TEST_F(RulesTest, GradesFollowTheirThresholdsAndTheAutoPlayState) {
  using enum JudgeMent;
  const JudgeMentValue grades[] = {{Good, 0.2f, 0.4f}, {Perfect, 0.9f, 0.9f}};
  // 0.15 and 0.85 are equally far from the middle, but Good has two unequal limits, and only the
  // early one gets it.
  for (const auto& [beat, grade] : {std::pair{0.05f, Miss}, {0.15f, Good}, {0.85f, Miss}, {0.52f, Perfect}}) {
    EXPECT_EQ(GameModeUtility::GetJudgement(beat, grades), grade) << beat;
  }

  AutoPlayUtility autoPlay;
  const auto drawn = [&] {
    std::set<JudgeMent> all;
    for (int i = 0; i < 200; ++i) all.insert(autoPlay.GetAutoJudgement());
    return all;
  };
  autoPlay.AutoState = AutoPlayState::GreatBad;
  EXPECT_EQ(drawn(), (std::set{Good, Great}));
  autoPlay.AutoState = AutoPlayState::Random;
  autoPlay.SetPerfectRate(0.5f);
  EXPECT_EQ(drawn(), (std::set{Miss, Good, Great, Perfect}));
  autoPlay.SetPerfectRate(1);
  EXPECT_EQ(drawn(), (std::set{Perfect}));
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
