// A run from the start panel to its end: misses and continues, the pause menu, and the background.

#include "app/game_manager.h"
#include "data/rules/language_utility.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/camera.h"
#include "play/run/zirize_game_mode.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/panels/ingame_continue_ui.h"
#include "support/journey_test.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int kRowsToFirstStar = 16;
constexpr int kContinuePrice = 50;

class IngameJourney : public testing_support::JourneyTest {
 protected:
  // The first song is the tutorial until it has three stars.
  void OpenSong(int gold, int stars = 3) {
    PrepareSave([=](LocalGameData& save) {
      save._playerInfoData.IsFirstLogin = false;
      save._playerInfoData.Gold = gold;
      save._musicInfoData._musicInfos = {{.MusicIndex = 1, .GetStar = stars, .MaxScore = 3}};
    });
    LaunchToLobby();
    Steps("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay 1");
    Arrive("Ingame");
    NewEvents();
  }

  void PlayFromStart(int rows) {
    Steps(fmt::format("press IngameMusicInfo.OnClickClearModeStart\nplay {}", rows));
  }

  static auto& Run() { return *SceneCtr().GetScene<IngameScene>()->_gameMode; }
  static int Score() { return Run()._playInfo->Score(); }
  static int Visits() { return SceneCtr().GetSceneUseCount(SceneType::Ingame); }
  int SavedGold() const { return SavedGame()._playerInfoData.Gold; }
  int SavedBest() const { return SavedGame()._musicInfoData._musicInfos.at(0).MaxScore; }
};

constexpr auto kStarted = "GameModeSelect Mode=EndlessTileMode";
constexpr auto kContinued = "Continue_Play MusicIndex=1 Mode=EndlessTileMode";
constexpr auto kOfferIsUp = "until control IngameContinueUI.OnClickClose";

TEST_F(IngameJourney, TheTutorialContinuesForFreeAfterAWrongTouch) {
  OpenSong(200, 0);
  EXPECT_TRUE(Shows("1. Twinkle, Twinkle"));
  EXPECT_TRUE(Shows("D  F  J  K"));
  PlayFromStart(2);

  const auto& next = *Run().FrontNote();
  driver->Until([&] { return next.TouchSpot(Camera::MainView()).has_value(); });
  driver->Wait(0.2);
  const Vec2 tile = *next.TouchSpot(Camera::MainView());
  host.Tap(Camera::MainView().WorldToScreen({-tile.x, tile.y}));
  Steps(kOfferIsUp);
  EXPECT_EQ(Run().EndType(), Mode::Zirize::ZirizeGameMode::GameEndType::MissNoteHit);
  EXPECT_FALSE(CanPress("IngameContinueUI.OnClickItem") || CanPress("IngameContinueUI.OnClickAd"));

  DoubleTap("IngameContinueUI.OnClickFree");
  Steps("play 3");
  EXPECT_EQ(Score(), 5);
  EXPECT_EQ(SavedGold(), 200);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, kContinued));
}

TEST_F(IngameJourney, ThreeContinuesAreOfferedAtRisingPricesAndEachIsPaidOnce) {
  OpenSong(4 * kContinuePrice);
  PlayFromStart(kRowsToFirstStar);
  Steps("until text 50 gold");
  DoubleTap("IngameContinueUI.OnClickItem");
  EXPECT_EQ(SavedGold(), 3 * kContinuePrice);

  Steps("play 1\nuntil text 100 gold");
  DoubleTap("IngameContinueUI.OnClickAd");
  EXPECT_EQ(SavedGold(), 3 * kContinuePrice);

  Steps("play 1\nuntil text 150 gold\npress IngameContinueUI.OnClickItem\nplay 1");
  EXPECT_EQ(SavedGold(), 0);
  EXPECT_EQ(Score(), kRowsToFirstStar + 3);

  Steps("wait 5");
  EXPECT_EQ(SavedBest(), kRowsToFirstStar + 3);
  EXPECT_THAT(NewEvents(),
              ElementsAre(kStarted, StartsWith("Continue_Play_0 "), kContinued, kContinued,
                          StartsWith("Continue_Play_2 "), kContinued,
                          StartsWith("PlayMusic_End MusicIndex=1 GetStarCount=1 GetCrownCount=0 Score=19")));
}

TEST_F(IngameJourney, WithTooLittleGoldTheOfferRunsOut) {
  OpenSong(kContinuePrice - 1);
  PlayFromStart(kRowsToFirstStar);
  Steps("until control IngameContinueUI.OnClickItem\nback\npress IngameContinueUI.OnClickItem\nwait 8.5");
  EXPECT_TRUE(CanPress("IngameContinueUI.OnClickItem"));
  EXPECT_EQ(SavedBest(), 3);

  Steps("wait 1.5");
  EXPECT_FALSE(CanPress("IngameContinueUI.OnClickItem"));
  EXPECT_EQ(SavedGold(), kContinuePrice - 1);
  EXPECT_EQ(SavedBest(), kRowsToFirstStar);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, StartsWith("PlayMusic_End")));
}

TEST_F(IngameJourney, ThePauseMenuHoldsTheRunAndLeadsToReplayAndHome) {
  OpenSong(200);
  DoubleTap("IngameMusicInfo.OnClickClearModeStart");
  Steps("play 3\nback\npress IngameMenu.MenuOpen");
  const float pausedAt = Run().CurrentTime();
  Steps("wait 3\nbackground\nforeground\nwait 1");
  EXPECT_EQ(Run().CurrentTime(), pausedAt);
  Steps("press IngameMenu.ClickHomeBtn\npress IngameMenu.ClickHomeCancel\npress IngameMenu.ClickContinueBtn");
  Steps("play 3");
  EXPECT_EQ(Score(), 6);
  EXPECT_THAT(NewEvents(), ElementsAre(kStarted, "activate_app"));

  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickReplayBtn");
  DoubleTap("IngameMenu.ClickReplayOk");
  PlayFromStart(2);
  EXPECT_EQ(Visits(), 2);
  EXPECT_EQ(Score(), 2);

  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickHomeBtn");
  DoubleTap("IngameMenu.ClickHomeOk");
  Arrive("Lobby");
  EXPECT_FALSE(GameManager::Instance().IsPause());
  EXPECT_EQ(SavedBest(), 3);
  EXPECT_THAT(NewEvents(), testing::Not(testing::Contains(StartsWith("PlayMusic_End"))));
}

TEST_F(IngameJourney, ComingBackFromTheBackgroundFindsTheRunIntact) {
  OpenSong(200);
  Steps("background\nforeground\nwait 0.5");
  EXPECT_FALSE(Shows("Paused"));
  PlayFromStart(4);
  Steps("background\nforeground\nwait 5");
  EXPECT_TRUE(Shows("Paused"));

  // The count's end would resume play under a menu that opened during it.
  Steps("press IngameScene.OnClickUnPause\npress IngameMenu.MenuOpen\nwait 0.6");
  EXPECT_FALSE(Shows("Paused"));
  Steps("play 4");
  EXPECT_EQ(Score(), 8);
  EXPECT_EQ(Run()._playInfo->ContinueCount(), 0);
  EXPECT_EQ(SavedBest(), 3);
  EXPECT_THAT(NewEvents(), ElementsAre("activate_app", kStarted, "activate_app"));
}

TEST_F(IngameJourney, EveryTextFitsInEveryLanguage) {
  using enum LanguageType;
  constexpr float kSmallestText = 24;
  for (const LanguageType chosen : {Korean, English, ChineseSimplified, ChineseTraditional}) {
    language = chosen;
    OpenSong(200);
    Node& scene = SceneCtr().GetScene()->GetNode();
    scene.GetInChildren<IngameContinueUI>()->Open({.getStar = 3, .getCrown = 3, .continueCount = 2});
    for (const char* part :
         {"Hud/StartPanel", "Hud/TopStrip", "Popups/Continue", "Popups/Menu", "Popups/PausePanel"}) {
      std::vector<Node*> nodes;
      scene.Find(part)->ForEachInTree([&](Node& node) { nodes.push_back(&node); });
      for (Node* node : nodes) node->SetActive(true);
      host.RunFrames(2);
      for (Node* node : nodes) {
        auto* text = node->Get<UI::CommonText>();
        if (!text || text->GetText().empty()) continue;
        EXPECT_NE(text->GetText(), text->_language);
        EXPECT_FALSE(text->Overflows()) << text->GetText();
        EXPECT_GE(text->FittedFontSize(), kSmallestText) << text->GetText();
      }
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
  CSVDataManager::Instance().MUSICINFO.front().MusicFileName = "missing";
  Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickReplayBtn\npress IngameMenu.ClickReplayOk");
  driver->UntilText(LanguageUtility::GetDescription("SONG_LOAD_FAIL"));
  Steps("wait 2\npress MessageBox.ClickConfirmBtn");
  Arrive("Lobby");
  EXPECT_THAT(NewEvents(), testing::Not(testing::Contains(StartsWith("PlayMusic_End"))));
}

}  // namespace
}  // namespace Melvo
