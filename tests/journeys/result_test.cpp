// From the end of a run to the next: the result, its boxes and level-up, and the ways on.

#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/view.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/reachable_controls.h"
#include "screens/common/kit.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/ingame_result_ui.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "support/drawn_parts.h"
#include "support/journey_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// What the player owns when a song opens; the sums expected below start from these two.
constexpr int kGold = 200;
constexpr int kAp = 10;
// Event lines exactly as NewEvents gives them, compared whole.
constexpr auto kStarted = "GameModeSelect Mode=EndlessTileMode";
constexpr auto kLoaded = "screen name=Ingame";
constexpr auto kBoxTap = "BonusBoxOpenPopupUI.OnClickBonusBox";

class ResultJourney : public testing_support::JourneyTest {
 protected:
  // The song is one of the first two, and was never played.
  void OpenSong(int musicIndex, int level) {
    PrepareSave([=](LocalGameData& save) {
      save._playerInfoData = {.IsFirstLogin = false, .Level = level, .Ap = kAp, .Gold = kGold};
    });
    LaunchToLobby();
    Steps(
        fmt::format("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay {}", musicIndex));
    Arrive("Ingame");
    // Drops the events of the launch and of this first load, so that a test's list begins with the
    // start of its run.
    NewEvents();
  }

  void Play(int rows) { Steps(fmt::format("press IngameMusicInfo.OnClickClearModeStart\nplay {}", rows)); }

  // Place 0 holds the gold and place 1 the AP. It reads the text as it stands at that moment, so
  // the caller has to let the counting finish first; at throws if the popup has no such place.
  static int ShownBoxReward(int place) {
    const auto& popup = *Scenes().ActiveRoot().GetInChildren<BonusBoxOpenPopupUI>();
    return std::stoi(
        popup._centerRewardObjectGroups.at(place)._textCountAnimation->_animationText->GetText());
  }

  // Compares the bar with the save, not with the values in memory. Only the experience needed for
  // the level comes from DataManager.
  void ExpectTheBarShowsTheSave() const {
    const GoodsBar& bar = *SceneCtr().GetScene()->GetNode().GetInChildren<IngameResultUI>()->_goodsBar;
    const LocalPlayerInfoData saved = SavedGame()._playerInfoData;
    EXPECT_EQ(bar._myGold->_goldTxt->GetText(), std::to_string(saved.Gold));
    EXPECT_EQ(bar._myLevel->_lvTxt->GetText(), std::to_string(saved.Level));
    EXPECT_FLOAT_EQ(bar._myLevel->_gaugeImg->fillAmount,
                    MyLevel::GetGaugeRate(saved.Exp, DataManager::PlayerInfo().MaxExp));
  }

  // The record of the song that OpenSong started. It throws as long as no song has been saved.
  auto SavedSong() const { return SavedGame()._musicInfoData._musicInfos.at(0); }
  static int Visits() { return SceneCtr().GetSceneUseCount(SceneType::Ingame); }
};

TEST_F(ResultJourney, TheTutorialEndsInALevelUpWhoseNewSongPlays) {
  OpenSong(1, 1);
  Play(100);
  Steps("until text New record!\nuntil control LevelUpPopupUI.OnClickClose");
  // The level-up box lies over the result, whose buttons must not answer through it.
  EXPECT_FALSE(CanPress("IngameResultUI.OnClickLobby"));
  EXPECT_TRUE(Shows("42") && Shows("x 100") && Shows("x 5"));
  EXPECT_EQ(SavedSong().MaxScore, 42);
  EXPECT_EQ(SavedSong().GetStar, 3);
  EXPECT_EQ(SavedGame()._playerInfoData.Level, 2);
  // The reward is already saved while the box is still open: 200 + 100 = 300 gold and 10 + 5 = 15
  // AP.
  EXPECT_EQ(SavedGame()._playerInfoData.Gold, kGold + 100);
  EXPECT_EQ(SavedGame()._playerInfoData.Ap, kAp + 5);
  ExpectTheBarShowsTheSave();

  // The second tap of each pair must do nothing. If the one on the play button counted, there
  // would be a second PlayMusic_Start below and more than two visits.
  DoubleTap("LevelUpPopupUI.OnClickClose");
  Steps("until text Auld Lang Syne");
  EXPECT_FALSE(Shows("Jingle Bells"));  // a secret song
  DoubleTap("LevelUpNewMusicInfoItem.OnClickPlay");
  Steps("until text 4. Lullaby");
  Play(2);
  EXPECT_EQ(Visits(), 2);
  EXPECT_THAT(
      NewEvents(),
      ElementsAre(kStarted,
                  "PlayMusic_End MusicIndex=1 GetStarCount=3 GetCrownCount=0 Score=42 SpeedUpStep=0",
                  "LevelUp CurLv=2", "level_achieved level=2", "first_LevelUp",
                  "PlayMusic_Start PlayStart_Location=LvUp_NewMusic MusicIndex=4", kLoaded, kStarted));
}

TEST_F(ResultJourney, ALevelWithManySongsScrollsThem) {
  OpenSong(1, 2);
  // Gives the songs up to number 8 the player's own level, 2, and the others 0, so that number 8
  // is the last one the popup lists. It has to happen before the popup opens.
  for (MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) song.Level = song.Index <= 8 ? 2 : 0;
  LevelUpPopupUI::CreatePopup()->Open(100, 5);
  Steps(
      "press LevelUpPopupUI.OnClickClose\nuntil control LevelUpPopupUI.OnClickNext\nwait 1\nshot "
      "new_songs.png");
  // The finger rests before it lifts, and the list gets a second to settle, because the next step
  // taps a point taken from where the button lies then.
  Steps(
      "touch down 0 300 1060\ntouch move 0 300 1000\ntouch move 0 300 200\nwait 0.3\ntouch up 0 300 "
      "200\nwait 1");
  // The last button that can be reached stands for the end of the list; if the drag had not
  // scrolled it, another song would open.
  host.Tap(ReachableControls("LevelUpNewMusicInfoItem.OnClickPlay").back().point);
  Steps("until text 8. Greensleeves");
}

TEST_F(ResultJourney, BonusGoldAndBoxesAreEachCreditedOnce) {
  // Each bonus tile is worth one gold.
  constexpr int kBonusTiles = 20;
  OpenSong(2, 4);
  Play(150);
  // The back key must not dismiss the box: it is still there to be tapped below.
  Steps(fmt::format("press IngameContinueUI.OnClickClose\nuntil control {}\nback", kBoxTap));
  EXPECT_TRUE(Shows(fmt::format("X {}", kBonusTiles)));
  // Credited before the box is opened: 200 + 20 = 220.
  EXPECT_EQ(SavedGame()._playerInfoData.Gold, kGold + kBonusTiles);

  DoubleTap(kBoxTap);
  // Lets the reward's numbers finish counting before they are read.
  Steps("wait 2.5");
  const int boxGold = ShownBoxReward(0);
  const int boxAp = ShownBoxReward(1);
  // Without a gain in both, the sums at the end would hold even if the box credited nothing.
  EXPECT_GT(std::min(boxGold, boxAp), 0);
  Steps("until control IngameResultUI.OnClickLobby\nwait 1");
  ExpectTheBarShowsTheSave();
  EXPECT_TRUE(Shows(std::to_string(SavedSong().MaxScore)));

  DoubleTap("IngameResultUI.OnClickLobby");
  Arrive("Lobby");
  // If the box had shown 30 gold, this would be 200 + 20 + 30 = 250; a second credit from the
  // double tap would make it 280.
  EXPECT_EQ(SavedGame()._playerInfoData.Gold, kGold + kBonusTiles + boxGold);
  EXPECT_EQ(SavedGame()._playerInfoData.Ap, kAp + boxAp);
  // One lobby event for two taps on the button.
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, StartsWith("PlayMusic_End MusicIndex=2 GetStarCount=3"),
                                       "screen name=Lobby"));
}

TEST_F(ResultJourney, ASongIsLikedRestartedAndFollowedByTheNext) {
  OpenSong(2, 4);
  // Too short a run to earn a star, which keeps the next song shut; the 24 rows after the restart
  // earn one.
  Play(2);
  Steps("press IngameResultUI.OnClickLike");
  EXPECT_TRUE(Shows("Liked"));
  EXPECT_TRUE(SavedSong().IsLike);
  EXPECT_FALSE(CanPress("IngameResultUI.OnClickNextStage"));  // no star

  DoubleTap("IngameResultUI.OnClickRestart");
  Play(24);
  // The word is there again after a restart, so the like was kept, and the next press takes it
  // back.
  Steps("press IngameContinueUI.OnClickClose\nuntil text Liked");
  Steps("press IngameResultUI.OnClickLike");
  EXPECT_FALSE(SavedSong().IsLike);
  ExpectTheBarShowsTheSave();

  DoubleTap("IngameResultUI.OnClickNextStage");
  Steps("until text 4. Lullaby\nwait 2");
  // The first start, the restart and the next song: one visit each, although both buttons were
  // tapped twice.
  EXPECT_EQ(Visits(), 3);
  EXPECT_THAT(NewEvents(),
              ElementsAre(kStarted, HasSubstr("GetStarCount=0"),
                          "PlayMusic_Start PlayStart_Location=ResultPop_ReStart MusicIndex=2", kLoaded,
                          kStarted, HasSubstr("GetStarCount=1"),
                          "PlayMusic_Start PlayStart_Location=ResultPop_NextStage MusicIndex=4", kLoaded));
}

// Where the parts below these nodes are drawn, all together.
std::optional<Rect> DrawnAt(std::span<const DrawItem> items, std::initializer_list<const Node*> parts,
                            Vec2 screen) {
  // Stays without a value until one of the parts shows, so a caller can tell a part that is not
  // drawn from one that is.
  std::optional<Rect> drawn;
  for (const DrawItem& item : items) {
    if (std::ranges::none_of(parts, [&](const Node* part) {
          return testing_support::Within(item.drawable->GetNode(), part);
        })) {
      continue;
    }
    if (const auto shown = testing_support::ShownRect(item, screen)) {
      // Grows to hold every piece, gaps included: pieces from 0 to 10 and from 30 to 40 give 0 to
      // 40. An overlap test on the result is therefore stricter than one on each piece.
      drawn = drawn ? Rect{glm::min(drawn->min, shown->min), glm::max(drawn->max, shown->max)} : *shown;
    }
  }
  return drawn;
}

// Three crowns hang a ribbon over the card; the experience and the bonus gold fly into the counters above it
// without passing over its ends.
TEST_F(ResultJourney, TheGainsFlyClearOfTheBravoRibbon) {
  for (const Int2 screen : {Int2(720, 1280), Int2(1080, 2340)}) {
    SCOPED_TRACE(fmt::format("at {}x{}", screen.x, screen.y));
    host.device.screenSize = screen;
    OpenSong(1, 5);
    auto& result = *Scenes().ActiveRoot().GetInChildren<IngameResultUI>();
    // Opened directly with a made-up outcome: three crowns bring the ribbon, and the bonus and the
    // experience give both counters something to receive.
    result.Open(
        GameModeType::ClearMode, 0,
        {.musicIndex = 1, .score = 640, .getStar = 3, .getCrown = 3, .getBonusPoint = 37, .getExp = 8});
    const Node* ribbon = &result._bravoSkeleton->GetNode();
    const Node* words = ribbon->Parent()->Find("Words");
    const GoodsBar& bar = *result._goodsBar;
    int framesWithBoth = 0;
    while (!CanPress("IngameResultUI.OnClickLobby")) {
      // This popup can come up on the way and would keep the lobby button out of reach, so the
      // loop would not end.
      if (CanPress("SpeedUpChallengeUnlockPopupUI.OnClickClose")) {
        Steps("press SpeedUpChallengeUnlockPopupUI.OnClickClose");
      }
      // One frame at a time, so that no position of the flight goes unchecked.
      host.RunFrames(1);
      const std::span<const DrawItem> items = CollectDrawItems();
      const auto bravo = DrawnAt(items, {ribbon, words}, Vec2(screen));
      const auto gains = DrawnAt(
          items, {&bar._getExp.moveObject->GetNode(), &bar._getGold.moveObject->GetNode()}, Vec2(screen));
      // A frame that lacks either side proves nothing and is not counted.
      if (!bravo || !gains) continue;
      ++framesWithBoth;
      ASSERT_TRUE(bravo->Intersection(*gains).IsEmpty()) << "after " << framesWithBoth << " frames";
    }
    // Guards against passing without the two ever having been on the screen together.
    EXPECT_GT(framesWithBoth, 0);
  }
}

// Whether the pictures of the figures of that name below `root` leave no gap on the screen's row `y` (pixels
// from the bottom) between `from` and `to`.
bool DrawnAlong(const Node& root, std::string_view figure, float y, float from, float to, Vec2 screen) {
  // The stretches of the row that matching pictures cover, in the order of drawing at first.
  std::vector<std::pair<float, float>> spans;
  for (const DrawItem& item : CollectDrawItems()) {
    const Node& node = item.drawable->GetNode();
    if (node.name != figure || !testing_support::Within(node, &root)) continue;
    for (const Rect& piece : testing_support::ShownPieces(item, screen)) {
      if (piece.min.y <= y && y <= piece.max.y) spans.emplace_back(piece.min.x, piece.max.x);
    }
  }
  // The walk below stops at the first gap, so it needs the stretches from left to right.
  std::ranges::sort(spans);
  float reached = from;
  for (const auto& [left, right] : spans) {
    // Half a pixel is forgiven. From 0 to 720, the stretches 0 to 300, 290 to 500 and 500.4 to 720
    // reach the end; if the last began at 501, the walk would stop at 500 and the answer would be
    // false.
    if (left > reached + 0.5f) break;
    // A stretch that starts later may end earlier, so the furthest point is kept.
    reached = std::max(reached, right);
  }
  return reached >= to - 0.5f;
}

// The hall that frames the result and its popups reaches the sides of a screen of any shape: a curtain hangs
// at each edge, and the valance and the audience run on across the width.
TEST_F(ResultJourney, TheHallFramesTheScreenAtEveryShape) {
  for (const Int2 shape : {Int2(720, 1280), Int2(1080, 2340), Int2(1280, 720), Int2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
    host.device.screenSize = shape;
    OpenSong(1, 5);
    const Vec2 screen(shape);
    // Heights below are in units of the design and are scaled to the screen: at twice the design's
    // height, 300 becomes 600 pixels.
    const float scale = screen.y / DesignScreenSize().y;
    const auto across = [&](const Component& screenPart, std::string_view figure, float y) {
      return DrawnAlong(screenPart.GetNode(), figure, y, 0, screen.x, screen);
    };
    // Through the heads of the back row of the audience, and of the front row.
    const float backRow = 300 * scale;
    const float frontRow = 180 * scale;

    auto& result = *Scenes().ActiveRoot().GetInChildren<IngameResultUI>();
    result.Open(GameModeType::ClearMode, 0, {.musicIndex = 1, .score = 42, .getStar = 3});
    Steps("wait 1");
    EXPECT_TRUE(across(result, "hall_audience", backRow));
    EXPECT_TRUE(across(result, "hall_audience", frontRow));
    EXPECT_TRUE(across(result, "hall_valance", screen.y - 45 * scale));
    const float curtains = screen.y - 400 * scale;
    // Only the outermost pixel on each side is asked for, since a curtain covers just its edge.
    EXPECT_TRUE(DrawnAlong(result.GetNode(), "hall_curtain", curtains, 0, 1, screen));
    EXPECT_TRUE(DrawnAlong(result.GetNode(), "hall_curtain", curtains, screen.x - 1, screen.x, screen));

    BonusBoxOpenPopupUI& box = *BonusBoxOpenPopupUI::CreatePopup();
    box.Open({3}, {});
    Steps("wait 1");
    // Looks only below the popup's own node, so the audience of the result behind it does not
    // count.
    EXPECT_TRUE(across(box, "hall_audience", backRow) && across(box, "hall_audience", frontRow));

    LevelUpPopupUI& levelUp = *LevelUpPopupUI::CreatePopup();
    levelUp.Open(100, 5);
    Steps("wait 1");
    EXPECT_TRUE(across(levelUp, "hall_audience", backRow) && across(levelUp, "hall_audience", frontRow));
  }
}

TEST_F(ResultJourney, EveryTextFitsInEveryLanguage) {
  using enum LanguageType;
  constexpr int kLongestTitle = 13;
  for (const LanguageType chosen : {Korean, English, ChineseSimplified, ChineseTraditional}) {
    // Set before OpenSong launches the game, so that the whole run is in this language.
    language = chosen;
    OpenSong(1, 5);
    // Large numbers, a long title and every extra at once, so that each box of the sequence comes
    // up with its text at its longest.
    Scenes().ActiveRoot().GetInChildren<IngameResultUI>()->Open(GameModeType::ClearMode, 0,
                                                                {.musicIndex = kLongestTitle,
                                                                 .score = 99'999,
                                                                 .getStar = 3,
                                                                 .getCrown = 3,
                                                                 .getBonusPoint = 45,
                                                                 .isNewRecord = true,
                                                                 .isLevelUp = true,
                                                                 .levelUpRewardGold = 1500,
                                                                 .levelUpRewardAp = 35,
                                                                 .getBonusBoxList = {3, 3, 3},
                                                                 .getExp = 35,
                                                                 .preLevel = 4});
    // In the order in which they appear. Each press makes way for the next, so a box that is
    // missing or out of turn stops the test here.
    for (const char* control : {"SpeedUpChallengeUnlockPopupUI.OnClickClose", kBoxTap,
                                "LevelUpPopupUI.OnClickClose", "LevelUpPopupUI.OnClickNext"}) {
      driver->UntilControl(control);
      driver->Wait(0.5);
      // Measured after half a second, once the box has had time to open.
      ExpectEveryTextToFit();
      driver->Press(control);
    }
  }
}

}  // namespace
}  // namespace Melvo
