/*
 * Checks the parts of the in-game display that react to a hit: the main score with its
 * announcements, the numbers that ride on tiles, and the score written in digit pictures. Each
 * fixture builds one part, and the tests call its setters, let time pass and read which texts or
 * pictures are visible. Much of the behaviour is a matter of timing, so many checks come in pairs
 * just before and just after a limit.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/visible_graphics.h"
#include "fx/text_count_animation.h"
#include "ingame_part_test.h"
#include "screens/ingame/hud/note_score_ui.h"
#include "screens/ingame/hud/play_score_ui.h"
#include "screens/ingame/hud/score_ui_manager.h"
#include "screens/ingame/hud/speed_up_step_display.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using PointType = IPlayScoreUI::PointType;

class PlayScoreTest : public testing_support::IngamePartTest {
 protected:
  void Begin(GameModeType mode) {
    // The mode comes first because it decides what appears: the challenge shows its step and
    // leaves the rank picture off.
    hud.SetGameMode(mode);
    hud.PointAppearAction();
  }

  PlayScoreUI& hud = Build<PlayScoreUI>(BuildPlayScore);
};

TEST_F(PlayScoreTest, EveryPointHasItsAnimationAndHoldsTheCentreAnew) {
  Begin(GameModeType::EndlessTileMode);
  EXPECT_EQ(hud._rankSkeleton->CurrentAnimation(), "Appear");
  for (const auto& [type, name] : {std::pair{PointType::Star, "Star"}, {PointType::Crown, "Crown"}}) {
    for (int count = 1; count <= 3; ++count) {
      hud.SetPoint(type, count, true);
      EXPECT_EQ(hud._rankSkeleton->CurrentAnimation(), fmt::format("{}_{}_Get", name, count));
      // Each point hides the score for two seconds counted from its own start. Had the hold run on
      // from the first point, the score would be back by the second round. After the last point
      // 1.9 + 0.2 seconds is just enough.
      Run(1.9);
      EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
  }
  Run(0.2);
  EXPECT_THAT(VisibleTexts(), ElementsAre("0"));
}

TEST_F(PlayScoreTest, OnlyALateHitCutsAnAnnouncementShort) {
  hud.SetPoint(PointType::Star, 1, true);
  Run(1.3);
  // At 1.3 seconds a hit leaves the announcement standing, while at 1.5 seconds a hit ends it and
  // brings the score back.
  hud.SetScore(7, true);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
  Run(0.2);
  hud.SetScore(8, true);
  Frames();
  EXPECT_THAT(VisibleTexts(), ElementsAre("8"));
}

TEST_F(PlayScoreTest, TheEncoreShowsItsBravoLateAndWaitsForAScore) {
  Begin(GameModeType::EndlessTileMode);
  hud.StartEncoreBonusAction();
  EXPECT_EQ(hud._announcementSkeleton->CurrentAnimation(), "Change_Bonus");
  Run(0.7);
  EXPECT_FALSE(hud._bravoEffectObject->IsActiveSelf());
  // The effect comes on between 0.7 and 0.9 seconds after the bonus starts, so it is checked on
  // both sides.
  Run(0.2);
  EXPECT_TRUE(hud._bravoEffectObject->IsActiveSelf());
  hud.StopEncoreAction();
  // Stopping the encore does not bring the score back by itself, however long it lasts. The next
  // SetScore does, even one without animation.
  Run(5);
  EXPECT_THAT(VisibleTexts(), IsEmpty());

  hud.StartChangePhaseAction();
  EXPECT_EQ(hud._announcementSkeleton->CurrentAnimation(), "Change_Phase");
  Run(2);
  hud.StopEncoreAction();
  hud.SetScore(42, false);
  EXPECT_THAT(VisibleTexts(), ElementsAre("42"));
}

TEST_F(PlayScoreTest, AnAnnouncementShowsThePointsThatAreHeld) {
  Begin(GameModeType::EndlessTileMode);
  hud.StartEncoreBonusAction();
  // Zero is a valid count here: with no point held yet, the cheer is the one for no stars.
  EXPECT_EQ(hud._rankSkeleton->CurrentAnimation(), "Star_0_Cheer");
  for (const auto& [type, name] : {std::pair{PointType::Star, "Star"}, {PointType::Crown, "Crown"}}) {
    for (int count = 1; count <= 3; ++count) {
      hud.SetPoint(type, count, true);
      // The announcement takes its name from the point set last, so a second crown gives
      // "Crown_2_Cheer".
      hud.StartChangePhaseAction();
      EXPECT_EQ(hud._rankSkeleton->CurrentAnimation(), fmt::format("{}_{}_Cheer", name, count));
    }
  }
}

TEST_F(PlayScoreTest, TheSideShowsTheLastCounterForTwoSecondsAndKeepsBothCounts) {
  hud.AddBonusPoint(5, true);
  Run(1.5);
  // The box replaces the points at the side and starts the two seconds anew. At 1.5 + 1.9 = 3.4
  // seconds it is still shown, though the time of the points ended at 2.
  hud.AddBonusBox(1, true);
  Run(1.9);
  EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("0", "1"));
  Run(0.2);
  EXPECT_THAT(VisibleTexts(), ElementsAre("0"));
  // The hidden counter has kept its 5, so one more makes 6.
  hud.AddBonusPoint(1, false);
  EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("0", "6"));
}

TEST_F(PlayScoreTest, TheChallengeStepSwellsAndRestsAtTheLastValue) {
  const SpeedUpStepDisplay& step = *hud._speedUpGroup;
  Begin(GameModeType::SpeedUpChallengeMode);
  Run(0.3);
  EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("0", "1"));
  EXPECT_FALSE(hud._rankSkeleton->GetNode().IsActiveSelf());

  hud.SetPoint(PointType::SpeedUpStep, 2, true);
  // Both steps arrive before a frame runs, so the text still reads 2. The display has swollen to
  // 1.2 after 0.2 seconds and comes to rest at 0.4, showing the later value.
  hud.SetPoint(PointType::SpeedUpStep, 3, true);
  EXPECT_THAT(VisibleTexts(), ElementsAre("2"));
  Run(0.2);
  EXPECT_FLOAT_EQ(step.GetNode().transform.scale.x, 1.2f);
  Run(1.5);
  EXPECT_FLOAT_EQ(step.GetNode().transform.scale.x, 0.4f);
  EXPECT_THAT(VisibleTexts(), ElementsAre("3"));
}

class NoteScoreTest : public testing_support::IngamePartTest {
 protected:
  NoteScoreTest() {
    // The members declared below are built before this body runs, so both the display and the tile
    // exist here. Every test starts with "+5" on the tile.
    numbers.SetGamePlay(true);
    numbers.SetNoteScore(5, tile);
    Frames(2);
  }

  NoteScoreUI& numbers = Build<NoteScoreUI>(BuildNoteScore);
  Node& tile = NewNode("Tile");
};

TEST_F(NoteScoreTest, ANumberRidesWithItsTileAndGoesAtTheEndLine) {
  tile.SetWorldPosition({1, -2, 0});
  Frames();
  ASSERT_THAT(VisibleTexts(), ElementsAre("+5"));
  EXPECT_NEAR(VisibleGraphics().front().graphic->GetNode().Parent()->WorldPosition().y, -2, 1e-3);
  // A hundredth of a unit below the end line is enough, and the number goes within a frame instead
  // of fading.
  tile.SetWorldPosition(numbers._EndTransform->WorldPosition() - Vec3(0, 0.01f, 0));
  Frames();
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(NoteScoreTest, ANumberFadesAfterItsTimeOrWhenTheRunEndsAndIsWholeAgainNextTime) {
  Run(3.2);
  EXPECT_THAT(VisibleTexts(), ElementsAre("+5"));
  Run(0.4);
  EXPECT_THAT(VisibleTexts(), IsEmpty());

  // The new number has to be visible again. It would not be if the transparency left by the fade
  // were kept.
  numbers.SetNoteScore(5, tile);
  Run(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("+5"));
  numbers.SetGamePlay(false);
  Run(0.6);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

void BuildDigits(Node& root) {
  auto& score = root.Add<ScoreUIManager>();
  // One picture serves for every digit, since the tests read the type of each place and not its
  // sprite.
  const SpritePtr picture = LoadSprite("common/sparkle");
  for (int digit = 0; digit <= 9; ++digit)
    score._numberInfo.push_back({static_cast<NumType>(digit), picture});
  score._specialInfo = {NumType::Num_Comma, picture};
  score._numLayoutGroup = root.AddChild("Digits").Add<HorizontalLayoutGroup>();
  score._commaGroupBase = root.AddChild("Commas");
  score._useComma = true;
  score._align = ScoreUIManager::Align::Center;
}

class ScoreDigitsTest : public testing_support::IngamePartTest {
 protected:
  // The pictures as they stand from left to right.
  std::string Shown() {
    // The layout needs frames to place the pictures. The map then sorts them by their world x, so
    // the text follows the positions on screen and not the order of the nodes.
    Frames(2);
    std::map<float, char> pictures;
    score.GetNode().ForEachInTree([&](Node& node) {
      const auto* position = node.Get<ScoreUIGroup>();
      if (!position || !node.IsActiveSelf()) return;
      // The type is used as an index: 0 to 9 pick the digits, and the comma's type picks the last
      // character.
      pictures[node.WorldPosition().x] = "0123456789,"[static_cast<int>(position->CurrentType())];
    });
    std::string text;
    for (const auto& [x, picture] : pictures) text += picture;
    return text;
  }

  ScoreUIManager& score = Build<ScoreUIManager>(BuildDigits);
};

TEST_F(ScoreDigitsTest, WritesDigitsAndSeparators) {
  // The values run through one display in turn, so a short number after a long one also shows that
  // surplus pictures are hidden. Zero and negative values write nothing, and eight digits are the
  // limit.
  const std::pair<int, std::string> cases[] = {
      {1234567, "1,234,567"}, {100, "100"}, {0, ""}, {-4, ""}, {1000, "1,000"}, {123456789, "99,999,999"}};
  for (const auto& [value, text] : cases) {
    score.UpdateScore(value);
    EXPECT_EQ(Shown(), text);
  }
  score._viewZero = true;
  score.UpdateScore(0);
  EXPECT_EQ(Shown(), "0");
}

TEST_F(ScoreDigitsTest, ANewCountStartsFromTheEndOfTheLast) {
  score._animationTime = 1;
  score._numberChangeAnimation = true;
  score.UpdateScore(500);
  Run(0.1);
  // The first count had reached about 50, but the new one starts from its target, 500. Half a
  // second later it is near 550, hence the "55"; starting from 50 it would be near 325.
  score.UpdateScore(600);
  Run(0.5);
  EXPECT_THAT(Shown(), testing::StartsWith("55"));
  Run(0.5);
  EXPECT_EQ(Shown(), "600");
}

}  // namespace
}  // namespace Melvo
