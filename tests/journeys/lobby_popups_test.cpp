// The first start, the level information, and the options: sound, timing and language.

#include "data/option_data_manager.h"
#include "data/rules/language_utility.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/reachable_controls.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/popups/level_info_pop.h"
#include "screens/lobby/popups/option_ui.h"
#include "support/journey_test.h"
#include "support/listening.h"

namespace Melvo {
namespace {

using testing::ElementsAre;
using testing_support::Peak;

constexpr auto kFirstPlay = "StartMusicPop.OnClickPlay";
constexpr auto kMusic = "OptionUI.OnClickBtn_BGM";
constexpr auto kEffects = "OptionUI.OnClickBtn_SFX";
constexpr auto kAllSound = "OptionUI.OnClickBtn_GameMusic";
constexpr auto kPlus = "OptionUI.OnClickBtn_SyncPlusBtn";
constexpr auto kMinus = "OptionUI.OnClickBtn_SyncMinusBtn";
constexpr auto kLanguageRow = "LanguageScrollItem.ClickLanguageBtn";
constexpr float kAudible = 0.01f;

// Drives the popups by the labels of their controls and then looks for them in the scene that is
// active. What Find returns belongs to that scene, so a test asks again after a Restart.
class LobbyPopups : public testing_support::JourneyTest {
 protected:
  // The assignment replaces the whole player record, so whatever is not named here, such as
  // IsFirstLogin, goes back to its default and no welcome popup is in the way.
  void Enter(int level = 1, int exp = 0) {
    PrepareSave([=](LocalGameData& save) { save._playerInfoData = {.Level = level, .Exp = exp}; });
    Restart();
  }

  void Restart() {
    LaunchToLobby();
    // Being in the lobby is not enough: until the scene reports LoadedDone it is still coming in,
    // and a press may find nothing to act on.
    driver->Until([] { return SceneCtr().GetScene()->LoadedDone(); });
  }

  // Each of these leaves time for a popup to come or go.
  void Press(std::string_view label, int number = 1) {
    Steps(fmt::format("press {} {}\nwait 0.3", label, number));
  }
  void Back() { Steps("back\nwait 0.3"); }
  void OpenOptions() { Press("LobbyScene.OnClickOption"); }

  template <class T>
  static T* Find() {
    return Scenes().ActiveRoot().GetInChildren<T>();
  }

  // The first word tells the switch for all sound, and the others are added when they are lit:
  // with the music alone off it reads "all effects", with everything off "none". The options must
  // be open, since the result of Find is used unchecked.
  static std::string SwitchesShownOn() {
    const OptionUI& popup = *Find<OptionUI>();
    return fmt::format("{}{}{}", popup.objGameMusicOn->IsActiveSelf() ? "all" : "none",
                       popup.objBgmOn->IsActiveSelf() ? " music" : "",
                       popup.objSfxOn->IsActiveSelf() ? " effects" : "");
  }

  bool HearsMusic() {
    driver->Wait(1);  // the last click dies away
    return Peak(Hear("wait 1")) > kAudible;
  }

  // The click opens the timing popup, so Back closes it again and leaves the options as they were
  // for the next press. Music that plays during the recording counts as well, so the answer is
  // false just when both music and effects are silent.
  bool HearsAnythingAtAClick() {
    const bool heard = Peak(Hear("press OptionUI.OnClickBtn_SyncPopup\nwait 0.3")) > kAudible;
    Back();
    return heard;
  }
};

TEST_F(LobbyPopups, AFirstStartLeadsThroughTheTutorialBackToTheLobby) {
  Restart();
  Back();
  EXPECT_TRUE(Shows("Welcome!"));
  EXPECT_EQ(Find<StartMusicPop>()->_musicTitle->GetText(), "Twinkle, Twinkle");
  EXPECT_FALSE(CanPress("BottomMenu.OnClickMenu") || CanPress("LobbyScene.OnClickOption"));

  NewEvents();
  // The second tap must start nothing more: the exact list below holds one pair of events.
  // Emptying the events first keeps those of the launch out of it.
  DoubleTap(kFirstPlay);
  EXPECT_FALSE(SavedGame()._playerInfoData.IsFirstLogin);
  EXPECT_THAT(NewEvents(), ElementsAre("PlayMusic_Start PlayStart_Location=First Play MusicIndex=1",
                                       "FirstPlay_Start PlayStart_Location=First Play MusicIndex=1"));

  Steps("press IngameMusicInfo.OnClickClearModeStart\nplay 100");
  Steps(
      "press LevelUpPopupUI.OnClickClose\nuntil text Auld Lang Syne\nwait 2\nback\npress "
      "IngameResultUI.OnClickLobby");
  Arrive("Lobby");
  driver->Wait(1);
  EXPECT_FALSE(CanPress(kFirstPlay));

  // The level is read after another launch, so the 2 must have come back from the save.
  Restart();
  Press("LevelInfoPop.OpenPop");
  EXPECT_EQ(Find<LevelInfoPop>()->_curLvTxt->GetText(), "2");
}

// The key is heard before the fade-in starts and during the slide-in after it; then the first-play popup
// comes, and ignores it.
TEST_F(LobbyPopups, BackClosesTheQuitQuestionAtEveryMomentOfAFirstArrival) {
  int asked = 0;
  for (int step = 0; step <= 18; ++step) {
    const double delay = 0.05 * step;
    SCOPED_TRACE(fmt::format("back {:.2f} s after the lobby came", delay));
    // Launch instead of Restart, because the key has to fall before LoadedDone; the delays run
    // from 0 to 0.9 s.
    Launch();
    Steps(fmt::format("until scene Lobby\nwait {}\nback", delay));
    driver->Until([] { return SceneCtr().GetScene()->LoadedDone(); });
    driver->Wait(0.5);
    if (Shows("Quit the game?")) {
      ++asked;
      EXPECT_FALSE(Shows("Welcome!")) << "a popup beneath the question";
      Back();
      EXPECT_FALSE(Shows("Quit the game?"));
    }
    Steps("until text Welcome!");
    EXPECT_FALSE(HasQuit());
  }
  // A late key meets the welcome popup and asks nothing, so a pass without the question is fine;
  // if it came at no delay, the checks inside the branch would not have run at all.
  EXPECT_GT(asked, 0);
}

TEST_F(LobbyPopups, TheLevelInformationShowsWhatTheNextLevelBringsUntilTheTop) {
  Enter(3, 6);
  Press("LevelInfoPop.OpenPop");
  const LevelInfoPop& popup = *Find<LevelInfoPop>();
  EXPECT_TRUE(Shows("EXP: 6/24") && Shows("x 300"));
  // 6 of 24 points fill a quarter of the gauge.
  EXPECT_FLOAT_EQ(popup._gaugeImg->fillAmount, 0.25f);
  EXPECT_EQ(popup._musicTitleText.at(0)->GetText(), "Für Elise");
  EXPECT_EQ(popup._musicTitleText.at(1)->GetText(), "Spring");
  EXPECT_FALSE(Shows("You have reached the top!"));
  Back();
  EXPECT_TRUE(CanPress("LevelInfoPop.OpenPop"));

  Enter(6);
  Press("LevelInfoPop.OpenPop");
  EXPECT_TRUE(Shows("You have reached the top!"));
  EXPECT_FALSE(Shows("EXP") || Shows("next level"));
  // The top level shows a full gauge although this save holds 0 experience.
  EXPECT_EQ(Find<LevelInfoPop>()->_gaugeImg->fillAmount, 1);
}

TEST_F(LobbyPopups, EachSoundSwitchIsHeardAtOnce) {
  // Each row presses on the state that the one above left, so their order matters. Turning off the
  // last single switch turns off the whole, as the second row shows; a single switch turned on
  // from silence brings the whole back without the other; and the switch for all sound brings both
  // back, even when effects alone were on before.
  const struct {
    const char* press;
    const char* shown;
    bool music;
    bool anything;
  } kSteps[] = {
      {kMusic, "all effects", false, true},
      {kEffects, "none", false, false},
      {kMusic, "all music", true, true},
      {kAllSound, "none", false, false},
      {kEffects, "all effects", false, true},
      {kAllSound, "none", false, false},
      {kAllSound, "all music effects", true, true},
  };
  Enter();
  OpenOptions();
  EXPECT_TRUE(HearsMusic());
  for (const auto& step : kSteps) {
    SCOPED_TRACE(fmt::format("{} to '{}'", step.press, step.shown));
    Press(step.press);
    EXPECT_EQ(SwitchesShownOn(), step.shown);
    EXPECT_EQ(HearsMusic(), step.music);
    EXPECT_EQ(HearsAnythingAtAClick(), step.anything);
  }
}

TEST_F(LobbyPopups, TheTimingStopsAtItsEndsAndClosingSavesTheOptions) {
  Enter();
  OpenOptions();
  Press(kMusic);
  Press("OptionUI.OnClickBtn_SyncPopup");
  // The value starts at 15 and stops at 25, so ten presses use up the plus button. From the
  // default again, fifteen presses of minus lead to 0, and the single plus after them makes the 1
  // that must still be there after the restart.
  for (int i = 15; i < 25; ++i) Press(kPlus);
  EXPECT_FALSE(CanPress(kPlus));
  Press("OptionUI.OnClickBtn_SyncDefaultBtn");
  EXPECT_TRUE(CanPress(kPlus));
  for (int i = 15; i > 0; --i) Press(kMinus);
  EXPECT_FALSE(CanPress(kMinus));
  Press(kPlus);

  Back();
  EXPECT_TRUE(CanPress(kMusic));
  Back();
  EXPECT_EQ(Find<OptionUI>(), nullptr);

  Restart();
  EXPECT_FALSE(HearsMusic());
  OpenOptions();
  EXPECT_EQ(SwitchesShownOn(), "all effects");
  EXPECT_EQ(Find<OptionUI>()->textSyncValue->GetText(), "1");
}

TEST_F(LobbyPopups, TheGearAndTheOptionPageEachOpenAFreshPopup) {
  Enter();
  OpenOptions();
  Press("OptionUI.OnClickBtn_SyncPopup");
  Back();
  Back();
  EXPECT_EQ(Find<OptionUI>(), nullptr);

  Press("BottomMenu.OnClickMenu", 4);
  // The second control of this label is the one on the option page. Its popup must open at the
  // main view, without the timing popup that was opened from the gear.
  Press("LobbyScene.OnClickOption", 2);
  ASSERT_NE(Find<OptionUI>(), nullptr);
  EXPECT_TRUE(CanPress("OptionUI.OnClickBtn_SyncPopup"));
  EXPECT_FALSE(CanPress(kPlus));
}

TEST_F(LobbyPopups, ALanguageIsChangedOnlyOnceConfirmedAndThenStays) {
  Enter();
  OpenOptions();
  Press(kMusic);
  Press("OptionUI.OnClickBtn_Language");
  EXPECT_EQ(ReachableControls(kLanguageRow).size(), 4u);
  Press(kLanguageRow, 1);
  Press("MessageBox.ClickCancelBtn");
  Back();
  EXPECT_EQ(OptionDataManager::Instance().LanguageType(), LanguageType::English);

  Press("OptionUI.OnClickBtn_Language");
  Press(kLanguageRow, 4);
  Steps("press MessageBox.ClickConfirmBtn\nuntil text 設定\nwait 1");
  EXPECT_EQ(Find<OptionUI>(), nullptr);
  EXPECT_FALSE(Shows("Options"));

  // The popup was never closed, and the game does not quit in good order.
  Restart();
  OpenOptions();
  EXPECT_TRUE(Shows("繁體中文") && Shows("背景音樂"));
  EXPECT_EQ(SwitchesShownOn(), "all effects");
}

TEST_F(LobbyPopups, EveryTextFitsInEveryLanguage) {
  using enum LanguageType;
  for (const LanguageType type : {Korean, English, ChineseSimplified, ChineseTraditional}) {
    language = type;
    // This flag brings up the welcome popup, whose texts are measured first.
    PrepareSave([](LocalGameData& save) { save._playerInfoData.IsFirstLogin = true; });
    Restart();
    ExpectEveryTextToFit();

    Enter(5);
    Press("LevelInfoPop.OpenPop");
    ExpectEveryTextToFit();
    Back();
    OpenOptions();
    for (const char* popup : {"OptionUI.OnClickBtn_SyncPopup", "OptionUI.OnClickBtn_Language"}) {
      Press(popup);
      ExpectEveryTextToFit();
      Back();
    }
  }
}

// The card of a popup that the kit dressed: its shadow comes first, then its plate.
engine::Rect CardOnScreen(const Node& card) {
  const Node& plate = *card.Children().at(1);
  return engine::BoundsOf(plate.LocalRect(), engine::LocalToScreen(plate));
}

TEST_F(LobbyPopups, WhatOpensOverTheOptionsLeavesTheirTitleInSight) {
  using enum LanguageType;
  for (const Int2 size : {Int2(720, 1280), Int2(1080, 2340)}) {
    for (const LanguageType type : {Korean, English, ChineseSimplified, ChineseTraditional}) {
      SCOPED_TRACE(fmt::format("{}x{} in language {}", size.x, size.y, static_cast<int>(type)));
      host.device.screenSize = size;
      language = type;
      Enter();
      OpenOptions();
      OptionUI& options = *Find<OptionUI>();
      Text* title = nullptr;
      options.objMainUIGroup->ForEachInTree([&](Node& node) {
        auto* text = node.Get<Text>();
        if (text && text->GetText() == LanguageUtility::GetDescription("OPTION_TITLE")) title = text;
      });
      ASSERT_NE(title, nullptr);
      const engine::Rect titleOnScreen =
          engine::BoundsOf(title->GetNode().LocalRect(), engine::LocalToScreen(title->GetNode()));

      // Both cards exist while their popups are closed, so they can be taken before anything is
      // opened. Each is then opened by itself, and Back clears the way to the next button.
      const struct {
        const char* open;
        const Node& card;
      } above[] = {{"OptionUI.OnClickBtn_SyncPopup", *options.objSyncUIGroup},
                   {"OptionUI.OnClickBtn_Language", *options.languagePopup->objMainUIGroup}};
      for (const auto& [open, card] : above) {
        Press(open);
        EXPECT_TRUE(CardOnScreen(card).Intersection(titleOnScreen).IsEmpty()) << open;
        Back();
      }
    }
  }
}

}  // namespace
}  // namespace Melvo
