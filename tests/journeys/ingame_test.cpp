// A run from the start panel to its end: misses and continues, the pause menu, and the background.

#include "app/game_manager.h"
#include "data/rules/language_utility.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screenshot.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/reachable_controls.h"
#include "fx/text_count_animation.h"
#include "play/input/field_shield.h"
#include "play/run/zirize_game_mode.h"
#include "screens/ingame/hud/play_score_ui.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/panels/ingame_continue_ui.h"
#include "screens/ingame/panels/ingame_menu.h"
#include "support/drawn_parts.h"
#include "support/journey_test.h"
#include "support/languages.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing_support::PathOf;
using testing_support::ShownRect;
using testing_support::Within;

constexpr int kRowsToFirstStar = 16;
constexpr int kContinuePrice = 50;

// Opens the first song from a prepared save and reads the run, the saved game and the event log.
// Scores come from the live run, while gold and best score come from the save, so a test can tell
// what has really been stored.
class IngameJourney : public testing_support::JourneyTest {
 protected:
  // The first song is the tutorial until it has three stars.
  void OpenSong(int gold, int stars = 3, int theme = 0) {
    PrepareSave([=](LocalGameData& save) {
      save._playerInfoData.IsFirstLogin = false;
      save._playerInfoData.Gold = gold;
      // A best score of 3 is on record, low enough that any stored result of a longer run would
      // replace it. Tests that expect 3 afterwards thereby show that nothing was stored.
      save._musicInfoData._musicInfos = {{.MusicIndex = 1, .GetStar = stars, .MaxScore = 3}};
    });
    LaunchToLobby();
    // The table is changed once the lobby is up and before the song is opened, which reads the
    // theme. Zero leaves the song's own theme.
    if (theme) CSVDataManager::Instance().MUSICINFO.front().ThemaIndex = theme;
    Steps("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay 1");
    Arrive("Ingame");
    // Discards the events logged so far, so that a test's first look at them starts with this run.
    NewEvents();
  }

  // Each row played adds one point, so the number of rows is also the expected score.
  void PlayFromStart(int rows) {
    Steps(fmt::format("press IngameMusicInfo.OnClickClearModeStart\nplay {}", rows));
  }

  // Looked up at every call, because a replay opens the scene anew and a kept reference would
  // point to the old run.
  static auto& Run() { return *SceneCtr().GetScene<IngameScene>()->_gameMode; }
  static int Score() { return Run()._playInfo->Score(); }
  static int Visits() { return SceneCtr().GetSceneUseCount(SceneType::Ingame); }
  int SavedGold() const { return SavedGame()._playerInfoData.Gold; }
  int SavedBest() const { return SavedGame()._musicInfoData._musicInfos.at(0).MaxScore; }
};

// These two are compared as whole lines. Events whose endings are of no interest to a test are
// matched by their beginnings instead.
constexpr auto kStarted = "GameModeSelect Mode=EndlessTileMode";
constexpr auto kContinued = "Continue_Play MusicIndex=1 Mode=EndlessTileMode";
constexpr auto kOfferIsUp = "until control IngameContinueUI.OnClickClose";

TEST_F(IngameJourney, TheTutorialContinuesForFreeAfterAWrongTouch) {
  // No stars yet, so the song runs as the tutorial.
  OpenSong(200, 0);
  EXPECT_TRUE(Shows("1. Twinkle, Twinkle"));
  EXPECT_TRUE(Shows("D  F  J  K"));
  PlayFromStart(2);

  const auto& next = *Run().FrontNote();
  // Waits until the next tile can be touched, and a little longer, so that a touch at its height
  // counts as a wrong one. The spot is then read again, as the tile has moved on.
  driver->Until([&] { return next.TouchSpot(Camera::MainView()).has_value(); });
  driver->Wait(0.2);
  const Vec2 tile = *next.TouchSpot(Camera::MainView());
  // The mirrored x lies at the same height in another lane, where there is no tile to hit.
  host.Tap(Camera::MainView().WorldToScreen({-tile.x, tile.y}));
  Steps(kOfferIsUp);
  EXPECT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::MissNoteHit);
  // Neither gold nor an advertisement may be asked for in the tutorial.
  EXPECT_FALSE(CanPress("IngameContinueUI.OnClickItem") || CanPress("IngameContinueUI.OnClickAd"));

  // Two quick taps must continue the run once: the log below holds a single continue, and the
  // score goes on from 2 to 2 + 3.
  DoubleTap("IngameContinueUI.OnClickFree");
  Steps("play 3");
  EXPECT_EQ(Score(), 5);
  EXPECT_EQ(SavedGold(), 200);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, kContinued));
}

TEST_F(IngameJourney, ThreeContinuesAreOfferedAtRisingPricesAndEachIsPaidOnce) {
  // 200 gold is just enough for the first offer at 50 and the third at 150; the second is taken
  // with an advertisement.
  OpenSong(4 * kContinuePrice);
  PlayFromStart(kRowsToFirstStar);
  // With nobody playing, the next tile is missed and the offer comes up.
  Steps("until text 50 gold");
  DoubleTap("IngameContinueUI.OnClickItem");
  EXPECT_EQ(SavedGold(), 3 * kContinuePrice);

  Steps("play 1\nuntil text 100 gold");
  DoubleTap("IngameContinueUI.OnClickAd");
  // The continue by advertisement costs nothing, even when tapped twice.
  EXPECT_EQ(SavedGold(), 3 * kContinuePrice);

  Steps("play 1\nuntil text 150 gold\npress IngameContinueUI.OnClickItem\nplay 1");
  EXPECT_EQ(SavedGold(), 0);
  EXPECT_EQ(Score(), kRowsToFirstStar + 3);

  // After three continues the fourth miss brings no offer: the run ends by itself and its score of
  // 16 + 3 = 19 is stored.
  Steps("wait 5");
  EXPECT_EQ(SavedBest(), kRowsToFirstStar + 3);
  // Continues paid with gold log a numbered event of their own, 0 and 2 here. The one in between,
  // by advertisement, logs just the common line.
  EXPECT_THAT(NewEvents(),
              ElementsAre(kStarted, StartsWith("Continue_Play_0 "), kContinued, kContinued,
                          StartsWith("Continue_Play_2 "), kContinued,
                          StartsWith("PlayMusic_End MusicIndex=1 GetStarCount=1 GetCrownCount=0 Score=19")));
}

TEST_F(IngameJourney, WithTooLittleGoldTheOfferRunsOut) {
  // One gold short of the first price.
  OpenSong(kContinuePrice - 1);
  PlayFromStart(kRowsToFirstStar);
  // Neither the back key nor a tap that cannot be paid for closes the offer, and it still stands
  // 8.5 s later.
  Steps("until control IngameContinueUI.OnClickItem\nback\npress IngameContinueUI.OnClickItem\nwait 8.5");
  EXPECT_TRUE(CanPress("IngameContinueUI.OnClickItem"));
  // The result is not stored while the player could still continue.
  EXPECT_EQ(SavedBest(), 3);

  Steps("wait 1.5");
  EXPECT_FALSE(CanPress("IngameContinueUI.OnClickItem"));
  EXPECT_EQ(SavedGold(), kContinuePrice - 1);
  EXPECT_EQ(SavedBest(), kRowsToFirstStar);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, StartsWith("PlayMusic_End")));
}

TEST_F(IngameJourney, ThePauseMenuHoldsTheRunAndLeadsToReplayAndHome) {
  OpenSong(200);
  // A double tap must start one run; the log below has a single start.
  DoubleTap("IngameMusicInfo.OnClickClearModeStart");
  Steps("play 3\nback\npress IngameMenu.MenuOpen");
  // The song's time must stand still through the wait and also through a trip to the background.
  const float pausedAt = Run().CurrentTime();
  Steps("wait 3\nbackground\nforeground\nwait 1");
  EXPECT_EQ(Run().CurrentTime(), pausedAt);
  Steps("press IngameMenu.ClickHomeBtn\npress IngameMenu.ClickHomeCancel\npress IngameMenu.ClickContinueBtn");
  Steps("play 3");
  // Three rows from before the pause and three after it, with nothing lost in between.
  EXPECT_EQ(Score(), 6);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, "activate_app"));

  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickReplayBtn");
  DoubleTap("IngameMenu.ClickReplayOk");
  PlayFromStart(2);
  // The doubled confirmation opened the scene once more, not twice. The score of 2 shows that the
  // replay began from zero.
  EXPECT_EQ(Visits(), 2);
  EXPECT_EQ(Score(), 2);

  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickHomeBtn");
  DoubleTap("IngameMenu.ClickHomeOk");
  Arrive("Lobby");
  // The flag belongs to the game manager, which outlives the scene, so leaving from the menu has
  // to clear it.
  EXPECT_FALSE(GameManager::Instance().IsPause());
  // The first run had reached 6, but a run that is given up is neither stored as a best score nor
  // logged as an end.
  EXPECT_EQ(SavedBest(), 3);
  EXPECT_THAT(NewEvents(), testing::Not(testing::Contains(StartsWith("PlayMusic_End"))));
}

TEST_F(IngameJourney, ComingBackFromTheBackgroundFindsTheRunIntact) {
  OpenSong(200);
  Steps("background\nforeground\nwait 0.5");
  // Before the run has started there is nothing to pause.
  EXPECT_FALSE(Shows("Paused"));
  PlayFromStart(4);
  Steps("background\nforeground\nwait 5");
  // Coming back does not resume by itself: five seconds later the run is still waiting for the
  // player.
  EXPECT_TRUE(Shows("Paused"));

  // The count's end would resume play under a menu that opened during it.
  Steps("press IngameScene.OnClickUnPause\npress IngameMenu.MenuOpen\nwait 0.6");
  EXPECT_FALSE(Shows("Paused"));
  Steps("play 4");
  EXPECT_EQ(Score(), 8);
  // No tile was missed during the interruption, so no continue was needed to reach 4 + 4.
  EXPECT_EQ(Run()._playInfo->ContinueCount(), 0);
  EXPECT_EQ(SavedBest(), 3);
  EXPECT_THAT(NewEvents(), ElementsAre("activate_app", kStarted, "activate_app"));
}

const PlayScoreUI& Hud() { return *SceneCtr().GetScene()->GetNode().GetInChildren<PlayScoreUI>(); }

// The score's digits and the stars under them, which are drawn over the tiles, with a dark rim, so that a
// passing tile hides neither.
const Node& ScoreDigits() { return Hud()._scoreTextCountAnimation->_animationText->GetNode(); }
// The row of stars and the star that is announced in the middle are both drawn by this skeleton.
const Node& ScoreStars() { return Hud()._rankSkeleton->GetNode(); }

// What is drawn over a tile that is still to be hit, other than tiles, the sparks of a touch and the score's
// digits and stars; and the controls that a finger on such a tile would reach.
std::vector<std::string> ThingsOverTilesToHit(const Mode::Zirize::ZirizeGameMode& run, Vec2 screen) {
  // The items come in drawing order, so a higher index means drawn later and therefore on top.
  const std::span<const DrawItem> items = CollectDrawItems();
  const Node* field = run._useNoteParent->Parent();
  const Node* tiles = run._useNoteParent.Get();
  const Node* sparks = field->Find("TouchEffect");
  const Node* digits = &ScoreDigits();
  const Node* stars = &ScoreStars();
  const std::vector<ReachableControl> controls = ReachableControls();
  std::vector<std::string> found;
  for (const auto& note : run.UseNoteList()) {
    // A tile that has been hit may be covered by anything.
    if (!note->IsWaiting()) continue;
    std::optional<Rect> tile;
    // Starts beyond the last index, so that the minimum below finds the tile's lowest item. The
    // tile's box grows to enclose all of its visible items.
    std::size_t first = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!Within(items[i].drawable->GetNode(), &note->GetNode())) continue;
      const auto shown = ShownRect(items[i], screen);
      if (!shown) continue;
      first = std::min(first, i);
      tile = tile ? Rect{glm::min(tile->min, shown->min), glm::max(tile->max, shown->max)} : *shown;
    }
    // No item of this tile is on the screen yet, or any longer.
    if (!tile) continue;
    // Starts above the tile's lowest item. The tile's own upper items come up here too and are
    // passed over as tiles.
    for (std::size_t i = first + 1; i < items.size(); ++i) {
      const Node& node = items[i].drawable->GetNode();
      if (Within(node, tiles) || Within(node, sparks) || Within(node, digits) || Within(node, stars)) {
        continue;
      }
      const auto shown = ShownRect(items[i], screen);
      if (shown && !shown->Intersection(*tile).IsEmpty()) found.push_back(PathOf(node));
    }
    for (const ReachableControl& control : controls) {
      // A control that draws nothing could still take the finger meant for the tile, so the point
      // where each control is reached is tested as well.
      if (tile->Contains(control.point))
        found.push_back(PathOf(control.control->GetNode()) + ", reached through it");
    }
  }
  std::ranges::sort(found);
  // Several items of one node, or one node over several tiles, give the same path. Removing
  // repeats works on neighbours only, hence the sorting first.
  found.erase(std::ranges::unique(found).begin(), found.end());
  return found;
}

// In every theme and on a tall screen: the start panel, the count, and the stars and the crown as they come.
TEST_F(IngameJourney, NothingIsDrawnOverATileThatIsStillToBeHit) {
  constexpr int kThemes = 4;
  for (const Int2 screen : {Int2(720, 1280), Int2(1080, 2340)}) {
    for (int theme = 1; theme <= kThemes; ++theme) {
      SCOPED_TRACE(fmt::format("theme {} at {}x{}", theme, screen.x, screen.y));
      // Has to precede the launch inside OpenSong to shape the layout.
      host.device.screenSize = screen;
      OpenSong(200, 3, theme);
      // A theme added to the table fails here, as a reminder that the loop would leave it out.
      ASSERT_EQ(CSVDataManager::Instance().MUSIC_THEMAINFO.size(), kThemes);
      Steps("wait 1");
      EXPECT_THAT(ThingsOverTilesToHit(Run(), screen), IsEmpty()) << "on the start panel";
      Steps("press IngameMusicInfo.OnClickClearModeStart\nwait 0.5");
      EXPECT_THAT(ThingsOverTilesToHit(Run(), screen), IsEmpty()) << "in the count";
      // A celebration lasts under two seconds: some rows beyond the crown's.
      for (int rowsAfterCrown = 0; rowsAfterCrown<6; rowsAfterCrown += Run()._playInfo->GetCrown()> 0) {
        Steps("play 1");
        // A run that has ended would win no crown, and the loop's counter would then stay at zero.
        ASSERT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::None);
        const auto over = ThingsOverTilesToHit(Run(), screen);
        EXPECT_THAT(over, IsEmpty()) << "with " << Run()._playInfo->GetStar() << " stars";
        // One report is enough for a theme, since the same thing would lie over the tiles again in
        // the next rows.
        if (!over.empty()) break;
      }
    }
  }
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. The channels have to be
// made linear before they are weighted, as sRGB values are not proportional to light.
double Luminance(Pixel pixel) {
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

// Each string against the neck beside it, down the whole screen, over the scenery of every theme: for nine
// tenths of its length, at the contrast that a line needs to be seen.
TEST_F(IngameJourney, TheStringsStandOutOverEveryTheme) {
  constexpr double kLeastContrast = 3;
  for (int theme = 1; theme <= 4; ++theme) {
    OpenSong(200, 3, theme);
    Node& scene = SceneCtr().GetScene()->GetNode();
    // The display, the tiles and the overlay would cover parts of the strings and spoil the
    // samples.
    for (const char* above : {"Hud", "Field/Tiles", "Field/Overlay"}) scene.Find(above)->SetActive(false);
    // The picture is taken from what was drawn, so the hiding has to reach a frame first.
    host.RunFrames(2);
    const Bitmap picture = CaptureScreen();
    std::vector<double> contrasts;
    for (int lane = 0; lane < 4; ++lane) {
      // The middle of each lane, where its string runs: 90, 270, 450 and 630 in a picture 720
      // wide. The bare neck is sampled 40 pixels to the right.
      const int x = 90 + 180 * lane;
      for (int y = 0; y < picture.Height(); y += 4) {
        const double string = Luminance(picture.At(x, y));
        const double wood = Luminance(picture.At(x + 40, y));
        // The lighter over the darker, so that a light string on dark wood and the reverse are
        // treated alike. The result runs from 1 for equal colours to 1.05 / 0.05 = 21 for white on
        // black.
        contrasts.push_back((std::max(string, wood) + 0.05) / (std::min(string, wood) + 0.05));
      }
    }
    // Brings the value at the lowest tenth to its sorted place without sorting the rest. With 1280
    // samples that is index 128; if it reaches the limit, so do all the values after it.
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 10);
    EXPECT_GE(contrasts[contrasts.size() / 10], kLeastContrast) << "in theme " << theme;
  }
}

TEST_F(IngameJourney, EveryTextFitsInEveryLanguage) {
  for (const LanguageType chosen : testing_support::kShownLanguages) {
    language = chosen;
    OpenSong(200);
    Node& scene = SceneCtr().GetScene()->GetNode();
    // Filled with a full set of stars and crowns, so that the offer's texts are set as in a run.
    scene.GetInChildren<IngameContinueUI>()->Open({.getStar = 3, .getCrown = 3, .continueCount = 2});
    for (const char* part :
         {"Hud/StartPanel", "Hud/TopStrip", "Popups/Continue", "Popups/Menu", "Popups/PausePanel"}) {
      // The nodes are gathered first and switched on afterwards, so that waking them cannot
      // disturb the walk through the tree.
      std::vector<Node*> nodes;
      scene.Find(part)->ForEachInTree([&](Node& node) { nodes.push_back(&node); });
      // Parts that would not appear together are all shown, so that texts hidden at the start are
      // measured too.
      for (Node* node : nodes) node->SetActive(true);
      host.RunFrames(2);
      ExpectEveryTextToFit();
    }
  }
}

TEST_F(IngameJourney, TheBackKeyLeavesTheStartPanel) {
  OpenSong(200);
  Steps("back");
  Arrive("Lobby");
}

TEST_F(IngameJourney, ASongThatCannotBePlayedSaysSoAndLeadsBackToTheLobby) {
  OpenSong(200);
  // The song of this run is already loaded, so the missing file is not noticed until the replay
  // loads it again.
  CSVDataManager::Instance().MUSICINFO.front().MusicFileName = "missing";
  // The first tile lies over the pause button until it is hit.
  PlayFromStart(1);
  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickReplayBtn\npress IngameMenu.ClickReplayOk");
  driver->UntilText(LanguageUtility::GetDescription("SONG_LOAD_FAIL"));
  Steps("wait 2\npress MessageBox.ClickConfirmBtn");
  Arrive("Lobby");
  EXPECT_THAT(NewEvents(), testing::Not(testing::Contains(StartsWith("PlayMusic_End"))));
}

}  // namespace
}  // namespace Melvo

namespace Melvo {
namespace {

using Mode::Zirize::WorldBox;

// Points of the pause button, in the world, well under a tile and well clear of it, where there are any.
struct ButtonPoints {
  // Either may be missing: a tile that is far away covers nothing, and one that lies over the
  // whole button leaves nothing bare.
  std::optional<Vec2> covered, bare;
  bool IsPartlyCovered() const { return covered && bare; }
};

// Tries a grid of five by five points across the button, from a tenth to nine tenths of its width
// and height. Points within 0.08 of the tile's edge are neither covered nor bare, so a small error
// in placing the touch cannot turn one into the other.
ButtonPoints PointsOf(const Rect& button, const Rect& tile) {
  constexpr float kRoom = 0.08f;
  const Rect wider{tile.min - kRoom, tile.max + kRoom};
  const Rect narrower{tile.min + kRoom, tile.max - kRoom};
  ButtonPoints points;
  for (float x = 0.1f; x < 1; x += 0.2f) {
    for (float y = 0.1f; y < 1; y += 0.2f) {
      const Vec2 point = button.min + button.Size() * Vec2(x, y);
      // Later points replace earlier ones; any point that fits will do.
      if (narrower.Contains(point)) points.covered = point;
      if (!wider.Contains(point)) points.bare = point;
    }
  }
  return points;
}

// Far into the third song, the next tile to hit comes down over part of the pause button.
TEST_F(IngameJourney, APartlyCoveredPauseButtonPausesOnItsBarePartAndTheTileOverItIsHit) {
  constexpr int kRowsFirst = 35;
  constexpr int kRowsToLookAt = 100;
  PrepareSave([](LocalGameData& save) {
    save._playerInfoData.IsFirstLogin = false;
    save._musicInfoData._musicInfos = {{.MusicIndex = 1, .GetStar = 3}, {.MusicIndex = 2, .GetStar = 3}};
  });
  LaunchToLobby();
  Steps("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay 3");
  Arrive("Ingame");
  PlayFromStart(kRowsFirst);

  const auto& shield = *SceneCtr().GetScene()->GetNode().GetInChildren<Mode::Zirize::FieldShield>();
  // Measured once, since the button stays where it is. The tile's box is measured afresh at each
  // call of the function below.
  const Rect button = WorldBox(*shield._collider);
  const Mode::Zirize::ZirizeNoteBase* tile = nullptr;
  // Must not be called before the loop has set the tile, which is why the loop's condition tests
  // the pointer first.
  const auto points = [&] { return PointsOf(button, WorldBox(*tile->_collider)); };
  int rows = kRowsFirst;
  // Each pass waits for one front tile to cross the button and, if it does not fit, the next pass
  // hits it and takes the following one. The first pass plays nothing, so after one pass rows is
  // 36 with 35 rows hit, and the tile in question makes up the difference.
  for (; rows < kRowsFirst + kRowsToLookAt && !(tile && points().IsPartlyCovered()); ++rows) {
    if (tile) Steps("play 1");
    tile = Run().FrontNote();
    // The second condition ends the wait for a tile that has sunk wholly below the button without
    // covering a part of it.
    driver->Until(
        [&] { return points().IsPartlyCovered() || WorldBox(*tile->_collider).max.y < button.min.y; });
  }
  // The loop also ends when it runs out of rows, and then there would be no points to touch.
  ASSERT_TRUE(points().IsPartlyCovered());
  Steps("shot partly_covered_pause_button.png");
  const View view = Camera::MainView();

  const auto paused = [] {
    // Both are required: the flag alone would also be set by a pause without the menu.
    return GameManager::Instance().IsPause() && SceneCtr().GetScene<IngameScene>()->_menu->IsOpen();
  };
  ASSERT_FALSE(paused());
  // The points are worked out at the moment of the touch, because the tile was moving until then.
  host.Tap(view.WorldToScreen(*points().bare));
  EXPECT_TRUE(paused()) << "the bare part's touch paused";
  EXPECT_TRUE(tile->IsWaiting()) << "and hit no tile";
  EXPECT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::None);
  // The back key resumes at once, and leaves no click behind that would guard the button's place.
  Steps("back");
  ASSERT_FALSE(paused());

  // The tile may have moved since the menu closed, so it is checked again that a part of the
  // button lies under it.
  ASSERT_TRUE(points().covered);
  host.Tap(view.WorldToScreen(*points().covered));
  EXPECT_FALSE(tile->IsWaiting()) << "the tile over the button was hit";
  // The loop's count already includes the tile just hit, so the two agree only if this touch
  // scored and the earlier one did not.
  EXPECT_EQ(Score(), rows);
  EXPECT_FALSE(paused()) << "and its touch did not pause";
  EXPECT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::None);
}

// Where a part of the display is drawn, if it is, and how far along the drawing.
std::optional<std::pair<Rect, std::size_t>> DrawnAt(std::span<const DrawItem> items, const Node& part,
                                                    Vec2 screen) {
  // The first visible item is the lowest one of the part. If even that is drawn above a tile, the
  // whole part is.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!Within(items[i].drawable->GetNode(), &part)) continue;
    if (const auto shown = ShownRect(items[i], screen)) return std::pair{*shown, i};
  }
  return std::nullopt;
}

// The plaque of the score lies across two lanes, and the row of stars and crowns under it; a tile that passes
// them hides none of the digits, none of the stars, and not the star or crown that takes the digits' place
// as it is won.
TEST_F(IngameJourney, TheScoreAndItsStarsReadOverEveryPassingTile) {
  constexpr int kRowsAfterCrown = 6;
  const Vec2 screen(host.device.screenSize);
  OpenSong(200);
  // A part to watch, the state of the display in which it is checked, and how often a tile was
  // found behind it.
  struct Part {
    const char* name;
    const Node& node;
    bool announcing;
    int timesUnderATile = 0;
  };
  // The nodes belong to the scene that was just opened, so they are looked up after it. The row
  // and the announced star share one node and are told apart by the state alone.
  std::array<Part, 3> parts{{{"the digits", ScoreDigits(), false},
                             {"the row of stars", ScoreStars(), false},
                             {"the star or crown just won", ScoreStars(), true}}};
  Steps("press IngameMusicInfo.OnClickClearModeStart");
  for (int rowsAfterCrown = 0, row = 0; rowsAfterCrown < kRowsAfterCrown; ++row) {
    Steps("play 1");
    ASSERT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::None) << "after row " << row;
    // Adds one for each row from the crown on, so that its announcement is also seen with tiles
    // passing.
    rowsAfterCrown += Run()._playInfo->GetCrown() > 0;
    const std::span<const DrawItem> items = CollectDrawItems();
    const bool announcing = Hud().CenterState() == PlayScoreUI::CenterTextType::StarPoint;
    for (Part& part : parts) {
      // While a star or crown is announced it stands in place of the digits, so just the parts
      // that belong to the present state are compared.
      if (part.announcing != announcing) continue;
      const auto drawn = DrawnAt(items, part.node, screen);
      if (!drawn) continue;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!Within(items[i].drawable->GetNode(), Run()._useNoteParent.Get())) continue;
        const auto shown = ShownRect(items[i], screen);
        if (!shown || shown->Intersection(drawn->first).IsEmpty()) continue;
        ++part.timesUnderATile;
        // A higher place in the drawing order means on top of the tile.
        EXPECT_GT(drawn->second, i) << part.name << " under " << PathOf(items[i].drawable->GetNode())
                                    << " after row " << row;
      }
    }
  }
  // Without a single overlap the comparison above would not have run for this part, and the test
  // would pass without having shown anything.
  for (const Part& part : parts) EXPECT_GT(part.timesUnderATile, 0) << part.name;
}

}  // namespace
}  // namespace Melvo
