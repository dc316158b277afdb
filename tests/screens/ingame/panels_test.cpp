/*
 * Checks the panels around a run: the song information at the start, the coloured background, the
 * pause menu and the offer to continue. Each test builds its panel from the real template and
 * calls the handlers of its buttons or presses the back key. Several tests interrupt an animation
 * or a timer on purpose, then check that the state comes out as if nothing had been cut short. The
 * offer reports through two callbacks, and the fixture collects them in one string.
 */
#include "app/game_manager.h"
#include "data/state/data_manager.h"
#include "ingame_part_test.h"
#include "screens/ingame/ingame_bg_ui.h"
#include "screens/ingame/panels/ingame_continue_ui.h"
#include "screens/ingame/panels/ingame_menu.h"
#include "screens/ingame/panels/ingame_music_info.h"
#include "support/scripted_ads.h"
#include "ui/widgets/gradient_image.h"

namespace Melvo {
namespace {

using namespace testing_support;

using StartPanelTest = IngamePartTest;

TEST_F(StartPanelTest, ShowsTheSongAndThePlayersBest) {
  auto& panel = Build<IngameMusicInfo>(BuildIngameMusicInfo);
  const SongPoints& points = *panel._pointGroup;
  const auto show = [&](int song) {
    panel.SetMusicInfo(song);
    std::string shown = panel._titleText->GetText() + "|" + panel._preScoreText->GetText() + "|";
    for (const Image* place : points._pointImages) {
      // Each place becomes one letter: S for a star and C for a crown, in lower case while the
      // place is still empty. The sprite tells the kind and the colour tells whether it is held.
      const bool isStar = place->sprite == points._starEmptySprite;
      const bool isOpen = place->color == points._emptyPointColor;
      shown += isStar ? (isOpen ? 's' : 'S') : (isOpen ? 'c' : 'C');
    }
    return shown;
  };
  DataManager::MusicInfo().SetMusicInfo(kFirstSong, 2, 0, 1234, false, true);
  DataManager::MusicInfo().SetMusicInfo(kSecondSong, 3, 1, 90, false, true);

  EXPECT_EQ(show(kFirstSong), "1. Song 1|1234|SSs");
  // With three stars the places turn to crowns, so three stars and one crown read "Ccc".
  EXPECT_EQ(show(kSecondSong), "2. Song 2|90|Ccc");
  Run(0.2);
  EXPECT_EQ(points._pointImages[0]->sprite, points._crownPointSprites[1]);
  EXPECT_EQ(points._pointImages[1]->sprite, points._crownEmptySprite);
  EXPECT_EQ(show(kGoldSong), "S4. Song 4|-|sss");
  // The crown of the song shown before may still be animating. A second later the places must
  // still hold empty stars.
  Run(1);
  EXPECT_EQ(points._pointImages[0]->sprite, points._starEmptySprite);
  // An unknown song leaves the title empty and shows no best score, and the call does not fail.
  EXPECT_EQ(show(99), "|-|sss");
}

using ThemeTest = IngamePartTest;

TEST_F(ThemeTest, StepsAreClampedComeRoundAndBlendFromWhatIsShown) {
  auto& colors = tables.MUSIC_THEMAINFO.front()._gradientColor;
  // The steps get a red of 0, 100 and 200, so the red shown tells which step, or which mixture of
  // two, is on screen.
  for (int step = 0; step < 3; ++step) colors[step].fill({step * 100, 0, 0});
  auto& theme = Build<IngameBgUI>(BuildIngameBg);
  const auto red = [&] { return theme._bgGradient->_effectGradient.colorKeys.back().color.r * 255; };
  // No theme has this number, so there are no steps to go through and the step stays at 0.
  theme.LoadThemaBg(99);
  theme.NextStep(true);
  EXPECT_EQ(theme.CurrentStep(), 0);

  theme.LoadThemaBg(1);
  // 7 is clamped to the last step, 2. The next step from there comes round to 0.
  theme.SetStep(7, false);
  EXPECT_NEAR(red(), 200, 1);
  theme.NextStep(true);
  EXPECT_EQ(theme.CurrentStep(), 0);
  Run(0.25);
  // The blend takes one second: a quarter of the way from 200 to 0 is 150. The next blend starts
  // from that 150, so half way to 100 it is at 125.
  EXPECT_NEAR(red(), 150, 4);
  theme.NextStep(true);
  Run(0.5);
  EXPECT_NEAR(red(), 125, 4);
  theme.SetStep(-4, false);
  // The blend that was cut off must not go on and paint over the colour that was set directly.
  Run(1);
  EXPECT_NEAR(red(), 0, 1);
}

using MenuTest = IngamePartTest;

TEST_F(MenuTest, HastyHandsLeaveEverythingInItsPlace) {
  auto& menu = Build<IngameMenu>(BuildIngameMenu, true);
  const Node& item = *menu._actionGroup.back();
  // Taken before the menu first opens. A menu that took its place from an item still sliding would
  // drift a little further with each hasty round.
  const Vec3 home = item.LocalPosition();
  for (const double seconds : {0.05, 0.2, 0.3, 1.0}) {
    menu.MenuOpen();
    EXPECT_TRUE(GameManager::Instance().IsPause());
    Run(seconds);
    PressBack();
    // The pause ends with the key press itself and does not wait for the menu to slide out.
    EXPECT_FALSE(GameManager::Instance().IsPause());
  }
  menu.MenuOpen();
  Run(1);
  EXPECT_TRUE(item.IsActiveSelf());
  EXPECT_NEAR(item.LocalPosition().y, home.y, 1e-3);

  // The question that was sliding out comes back, and stays.
  menu.ClickReplayBtn();
  menu.ClickHomeBtn();
  Frames(2);
  // Two frames after the change, both questions are still moving. The last click wins, and the
  // other button gets its plain picture back.
  menu.ClickReplayBtn();
  Run(1);
  EXPECT_TRUE(menu._replay.selectUI->IsActiveSelf());
  EXPECT_NEAR(menu._replay.selectUI->LocalPosition().x, 0, 1e-3);
  EXPECT_FALSE(menu._home.selectUI->IsActiveSelf());
  EXPECT_EQ(menu._home.button->sprite, menu._home.plainSprite);
}

class OfferTest : public IngamePartTest {
 protected:
  void Open(ContinueOffer values = {.getStar = 1}) {
    // Each callback adds a word to one string, so a test can see which answers came, in what order
    // and how often.
    values.onContinueCallback = [this] { answers += "continue "; };
    values.onCloseCallback = [this] { answers += "close "; };
    offer.Open(values);
  }

  std::string Marks() const {
    std::string marks;
    // Visibility is taken from the whole hierarchy, so a mark in a hidden group counts as unlit.
    for (const Node* star : offer._starIcons.on) marks += star->IsActiveInHierarchy() ? "S" : "";
    for (const Node* crown : offer._crownIcons.on) marks += crown->IsActiveInHierarchy() ? "C" : "";
    return marks;
  }

  IngameContinueUI& offer = Build<IngameContinueUI>(BuildIngameContinue, true);
  std::string answers;
};

TEST_F(OfferTest, TheNextMarkBlinks) {
  // The mark to be won next is lit with those already held and blinks off by 0.7 seconds, so two
  // stars alternate between "SSS" and "SS". After three stars the crowns take over, and with three
  // crowns nothing blinks.
  const std::tuple<int, int, std::string, std::string> cases[] = {
      {0, 0, "S", ""}, {2, 0, "SSS", "SS"}, {3, 0, "C", ""}, {3, 2, "CCC", "CC"}, {3, 3, "CCC", "CCC"}};
  for (const auto& [stars, crowns, lit, unlit] : cases) {
    Open({.getStar = stars, .getCrown = crowns});
    EXPECT_EQ(Marks(), lit);
    Run(0.7);
    EXPECT_EQ(Marks(), unlit);
  }
}

TEST_F(OfferTest, TheExactPriceIsEnoughAndIsPaidOnce) {
  auto& gold = DataManager::PlayerInfo().Gold;
  // The price here is 200. With 199 the button has its inactive colour and a click neither pays
  // nor answers.
  gold = 199;
  Open({.getStar = 1, .continueCount = 1});
  EXPECT_EQ(offer._ContinueBtnBGImg->color, offer._ContinueInactiveBtnColor);
  offer.OnClickItem();
  EXPECT_EQ(answers, "");

  gold = 200;
  Open({.getStar = 1, .continueCount = 1});
  EXPECT_EQ(offer._ContinueBtnBGImg->color, offer._ContinueActiveColor);
  offer.OnClickItem();
  EXPECT_EQ(gold, 0);

  // There is enough gold for a second purchase, but the offer has been answered. Another click, a
  // close and the end of the ten seconds must all change nothing.
  gold = 200;
  offer.OnClickItem();
  offer.OnClickClose();
  Run(11);
  EXPECT_EQ(gold, 200);
  EXPECT_EQ(answers, "continue ");
}

TEST_F(OfferTest, TheTutorialWaitsAndTheBackKeyDeclinesOnlyAfterASecond) {
  Open({.isTutorial = true});
  // Back is ignored right after opening, and in the tutorial the offer does not run out either.
  // Later the same key declines.
  PressBack();
  Run(15);
  EXPECT_EQ(answers, "");
  PressBack();
  EXPECT_EQ(answers, "close ");
}

TEST_F(OfferTest, AVideoHoldsTheGaugeUntilItEndsWithoutReward) {
  MobileAd& video = testing_support::ScriptedAds::Connect().Video();
  Open();
  Run(4);
  offer.OnClickAd();
  Run(20);
  // Four of ten seconds have passed, so the gauge stands at 0.6, and the 20 seconds of video take
  // nothing from it. After the close six seconds remain: 5.9 are too few and 6.1 are enough.
  EXPECT_NEAR(offer._timeGaugeImage->fillAmount, 0.6, 0.01);
  video.OnClosed();
  Run(5.9);
  EXPECT_EQ(answers, "");
  Run(0.2);
  EXPECT_EQ(answers, "close ");
}

TEST_F(OfferTest, ARewardAfterDecliningContinuesNothing) {
  MobileAd& video = testing_support::ScriptedAds::Connect().Video();
  Open();
  offer.OnClickAd();
  offer.OnClickClose();
  // The reward arrives after the offer was declined, so no "continue" may follow the "close".
  video.OnRewarded(1, "continue");
  video.OnClosed();
  EXPECT_EQ(answers, "close ");
}

}  // namespace
}  // namespace Melvo
