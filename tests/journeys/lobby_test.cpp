/*
 * Drives the lobby by touch and checks its sliding pages, song lists, purchases, likes, previews,
 * and its layout at several screen shapes and languages. Enter writes a save from a player and
 * song records and launches on it; a test then presses controls by label or touches points, and
 * checks what is shown, logged or saved. The row helpers climb from a reachable control to its
 * song card, so they report rows that take a tap at that moment. Some tests change the loaded
 * tables after the launch, then open a tab to have its rows built from them.
 */
#include <set>

#include "app/global_value_utility.h"
#include "audio/sound_manager.h"
#include "data/option_data_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/reachable_controls.h"
#include "scenes/fade_in_out.h"
#include "screens/lobby/lists/like_list.h"
#include "screens/lobby/lists/special_list.h"
#include "screens/lobby/lists/stage_list.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/pages/home_menu_item.h"
#include "screens/lobby/pages/music_menu_item.h"
#include "support/drawn_parts.h"
#include "support/journey_test.h"
#include "support/languages.h"
#include "support/listening.h"
#include "ui/text/common_text.h"

namespace Melvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::AnalyticsEvents;
using testing_support::Peak;

using Progress = LocalMusicInfoData::LocalMusicInfo;

constexpr int kTopLevel = 6;
constexpr float kAudible = 0.01f;
constexpr auto kBuy = "MusicSpecialScrollItem.OnClickUnlock";

// The song helpers read numbers off the cards as text, so a special song appears as S1 or S2,
// while the logged events know these two as 19 and 20.
class Lobby : public testing_support::JourneyTest {
 protected:
  void Enter(LocalPlayerInfoData player, std::vector<Progress> songs = {}) {
    PrepareSave([=](LocalGameData& save) {
      save._playerInfoData = player;
      save._musicInfoData._musicInfos = songs;
    });
    Restart();
  }

  void Restart() {
    LaunchToLobby();
    driver->Until([] { return SceneCtr().GetScene()->LoadedDone(); });
  }

  // Until the rows that the tab reveals take a tap.
  void OpenTab(TabMenuType tab) {
    driver->Press("MusicMenuItem.OnClickTab", static_cast<int>(tab));
    driver->Wait(EventSystem::kRevealGuard + 0.05);
  }

  void ScrollDown() {
    // The finger travels from 1100 to 500, rests 0.3 s before it lifts, and a second follows, so
    // that the list stands still when a test reads its rows.
    Steps(
        "touch down 0 300 1100\ntouch move 0 300 1050\ntouch move 0 300 500\nwait 0.3\ntouch up 0 300 "
        "500\nwait 1");
  }

  // The numbers of the songs whose control can be reached, from the top.
  static std::vector<std::string> SongsWith(std::string_view label) {
    std::vector<std::string> numbers;
    for (const auto& reachable : ReachableControls(label)) {
      numbers.push_back(reachable.control->GetNode().GetInParents<SongCard>()->_musicIndexText->GetText());
    }
    return numbers;
  }

  static std::vector<std::string> LikedSongs() { return SongsWith("MusicLikeScrollItem.OnClickLikeOff"); }
  // Those whose price the player can pay; the others show it in their grey and red.
  static std::vector<std::string> SongsOnSale() {
    std::vector<std::string> numbers;
    for (const auto& reachable : ReachableControls(kBuy)) {
      const auto& row = *reachable.control->GetNode().GetInParents<MusicSpecialScrollItem>();
      if (row._buyBtnImage->color == row._buyActiveColor)
        numbers.push_back(row._card->_musicIndexText->GetText());
    }
    return numbers;
  }
};

TEST_F(Lobby, PagesSlideAndTheHomePageStartsItsSuggestion) {
  Enter({.Level = 1}, {{.MusicIndex = 1, .GetStar = 2}});
  const LobbyMenuController& pages = *SceneCtr().GetScene<LobbyScene>()->_lobbyMenuController;
  const auto xOf = [&](LobbyMenuType page) {
    return pages.GetMenuItem(page)->Item->GetNode().transform.position.x;
  };
  EXPECT_EQ(pages.CurrentMenu(), LobbyMenuType::Music);

  Steps("press BottomMenu.OnClickMenu 1\npress BottomMenu.OnClickMenu 3");
  EXPECT_EQ(pages.CurrentMenu(), LobbyMenuType::Home) << "a press during a slide is ignored";
  // The home page is still left of the middle, so the slide is under way; both pages move together
  // and stay 770 apart during it.
  EXPECT_LT(xOf(LobbyMenuType::Home), 0);
  EXPECT_FLOAT_EQ(xOf(LobbyMenuType::Music) - xOf(LobbyMenuType::Home), 770);

  Steps("until text 2. Ode to Joy\npress HomeMenuItem.OnClickPlay\nuntil scene Ingame");
  EXPECT_EQ(GlobalValueUtility::Instance().PlayMusicIndex, 2);
  EXPECT_THAT(AnalyticsEvents(), Contains("PlayMusic_Start PlayStart_Location=Home MusicIndex=2"));
}

TEST_F(Lobby, OfTwoFingersOnTwoSongsOnlyTheFirstCounts) {
  Enter({.Level = 1});
  NewEvents();
  const auto buttons = ReachableControls("MusicListScrollItem.OnClickPlay");
  // Both fingers are down for two frames before either lifts. The exact list of events has one
  // start, of song 1, so the second song's button took no part.
  for (const int finger : {0, 1}) host.TouchDown(finger, buttons[finger].point);
  host.RunFrames(2);
  for (const int finger : {0, 1}) host.TouchUp(finger, buttons[finger].point);
  Arrive("Ingame");
  EXPECT_THAT(NewEvents(), ElementsAre("PlayMusic_Start PlayStart_Location=MusicList_Stage MusicIndex=1",
                                       "screen name=Ingame"));
}

TEST_F(Lobby, OnceAllSongsHaveTheirCrownsTheSuggestionIsOfThePlayersLevel) {
  std::vector<Progress> mastered;
  for (int song = 1; song <= 6; ++song) mastered.push_back({.MusicIndex = song, .GetStar = 3, .GetCrown = 3});
  Enter({.Level = 2}, mastered);
  std::set<int> suggested;
  // The suggestion is drawn at random, so 50 draws go into a set. If the three songs were equally
  // likely, the chance of missing one would be about 3 × (2/3)^50, some five in a billion.
  for (int i = 0; i < 50; ++i) suggested.insert(HomeMenuItem::GetDefaultMusicIndex());
  EXPECT_THAT(suggested, ElementsAre(4, 5, 6));

  // Keeping one group leaves none for a player of level 2, and the answer is -1 instead of a song.
  CSVDataManager::Instance().MUSICGROUPINFO.resize(1);
  EXPECT_EQ(HomeMenuItem::GetDefaultMusicIndex(), -1);
}

TEST_F(Lobby, TheStageListLocksByLevelAndSkipsWhatTheTablesLack) {
  Enter({.Level = 1});
  EXPECT_THAT(SongsWith("MusicListScrollItem.OnClickPlay"), ElementsAre("1", "2"));
  EXPECT_TRUE(Shows("Opens at level 2"));

  auto& tables = CSVDataManager::Instance();
  // Group 1 lists a song 999 and a group 77 is added, and neither may leave a row. Song 3 stands
  // at place 2 of MUSICINFO; with its UnlockCount at 0 it must be playable although the player has
  // no stars.
  tables.MUSICGROUPINFO = {{1, true, {1, 999, 3}}, {2, true, {4}}, {77, true, {5}}};
  tables.MUSICINFO[2].UnlockCount = 0;
  OpenTab(TabMenuType::Stage);
  using enum MusicListType;
  using enum MusicScrollItemInfo::GroupPositionType;
  // A line ends each group and has -1 in place of a song. Song 3 takes the Bottom place right
  // after song 1, as 999 left no gap, while the single song of group 2 is Top.
  const std::vector<MusicScrollItemInfo> rows{{1, 1, Normal, Top, 3},
                                              {1, 3, Secreat, Bottom, 3},
                                              {1, -1, Line, Center, 1},
                                              {2, 4, Lock, Top, 1},
                                              {2, -1, Line, Center, 1}};
  EXPECT_EQ(MusicListScrollController::Instance()->Rows(), rows);
  EXPECT_THAT(SongsWith("MusicListScrollItem.OnClickPlay"), ElementsAre("1", "3"));
}

TEST_F(Lobby, CrownsReplaceStarsAndGlint) {
  Enter({.Level = 1}, {{.MusicIndex = 1, .GetStar = 3, .GetCrown = 1}, {.MusicIndex = 2, .GetStar = 2}});
  const auto buttons = ReachableControls("MusicListScrollItem.OnClickPlay");
  const SongPoints& crowned = *buttons[0].control->GetNode().GetInParents<SongCard>()->_points;
  const SongPoints& starred = *buttons[1].control->GetNode().GetInParents<SongCard>()->_points;
  EXPECT_EQ(starred._pointImages[1]->color, starred._starPointColor);
  EXPECT_EQ(starred._pointImages[2]->color, starred._emptyPointColor);
  EXPECT_EQ(crowned._pointImages[1]->sprite, crowned._crownEmptySprite);
  // The lit crown goes through its frames in turn; a sprite that stood still would keep the wait
  // for the next one from being met.
  for (const SpritePtr& frame : crowned._crownPointSprites) {
    driver->Until([&] { return crowned._pointImages[0]->sprite == frame; });
  }
}

TEST_F(Lobby, ASecretSongOpensAtItsLastStar) {
  // One star and three make 4 of the 5 that the secret song asks for. The run lifts song 1 to two
  // stars, and 2 + 3 = 5 opens it without another launch; the restart then shows that it stays
  // open.
  Enter({.Level = kTopLevel}, {{.MusicIndex = 1, .GetStar = 1}, {.MusicIndex = 2, .GetStar = 3}});
  EXPECT_TRUE(Shows("4/5"));
  EXPECT_FALSE(Shows("Brother John"));

  RunScript("two_stars_in_the_first_song.txt");
  Arrive("Lobby");
  EXPECT_EQ(SavedGame()._musicInfoData._musicInfos.at(0).GetStar, 2);
  EXPECT_TRUE(Shows("Brother John"));

  Restart();
  Steps("press MusicListScrollItem.OnClickPlay 3\nuntil scene Ingame");
  EXPECT_THAT(AnalyticsEvents(), Contains("PlayMusic_Start PlayStart_Location=MusicList_Stage MusicIndex=3"));
}

TEST_F(Lobby, TheListKeepsItsPlaceAcrossARun) {
  Enter({.Level = kTopLevel});
  ScrollDown();
  const auto place = [] {
    return MusicListScrollController::Instance()->CachedScrollRect().content->transform.position.y;
  };
  const float before = place();
  const auto songs = SongsWith("MusicListScrollItem.OnClickPlay");
  // A list still at its top would keep its place by chance, so the scroll must have moved it far
  // first.
  ASSERT_GT(before, 500);

  Steps("press MusicListScrollItem.OnClickPlay 2");
  RunScript("leave_a_run.txt");
  Arrive("Lobby");
  EXPECT_NEAR(place(), before, 0.5f);
  EXPECT_EQ(SongsWith("MusicListScrollItem.OnClickPlay"), songs);
}

TEST_F(Lobby, SongsAreLikedSortedAndUnliked) {
  std::vector<Progress> songs{{.MusicIndex = 1, .GetStar = 1},
                              {.MusicIndex = 5, .GetStar = 3, .IsLike = true}};
  for (const int song : {7, 8, 10, 11, 13, 14, 16})
    songs.push_back({.MusicIndex = song, .GetStar = 2, .IsLike = true});
  Enter({.Level = kTopLevel}, songs);
  Steps("press MusicListScrollItem.OnClickBookMark 1\npress MusicListScrollItem.OnClickBookMark 2");
  Steps("press MusicListScrollItem.OnClickBookMark 3\npress MusicListScrollItem.OnClickBookMark 3");

  OpenTab(TabMenuType::Like);
  const auto firstThree = [] {
    return std::vector{LikedSongs().at(0), LikedSongs().at(1), LikedSongs().at(2)};
  };
  // Four orders follow one another: by number up, by number down, by stars up, by stars down. With
  // 0 stars song 2 comes before song 1 with 1, and then 7 with 2; downwards song 5 with 3 leads,
  // and equal stars stay in the order of the numbers. Scrolling before each press shows that a new
  // order starts at the top.
  for (const std::vector<std::string>& order :
       {std::vector<std::string>{"1", "2", "5"}, {"16", "14", "13"}, {"2", "1", "7"}, {"5", "7", "8"}}) {
    EXPECT_EQ(firstThree(), order);
    ScrollDown();
    Steps("press MusicLikeScrollController.OnClickSort\nwait 0.3");
  }

  ScrollDown();
  const auto scrolled = LikedSongs();
  ASSERT_EQ(scrolled.back(), "16");
  // Controls are numbered from 1, so the size picks the last row. Removing it must bring the
  // scrolled list back to where songs 1, 2 and 5 can be reached.
  driver->Press("MusicLikeScrollItem.OnClickLikeOff", static_cast<int>(scrolled.size()));
  driver->Wait(0.3);  // the rows move up
  EXPECT_THAT(firstThree(), ElementsAre("1", "2", "5"));

  Restart();
  OpenTab(TabMenuType::Like);
  EXPECT_THAT(firstThree(), ElementsAre("1", "2", "5"));
  ScrollDown();
  EXPECT_EQ(LikedSongs().back(), "14");
}

TEST_F(Lobby, ALikedSongThatTheTableLacksIsLeftOutInEveryOrder) {
  Enter({.Level = kTopLevel}, {{.MusicIndex = 2, .IsLike = true}, {.MusicIndex = 99, .IsLike = true}});
  // The row at place 5 calls itself 99: ordered by points, that song is found, but there is no row 99.
  CSVDataManager::Instance().MUSICINFO[4].Index = 99;
  OpenTab(TabMenuType::Like);
  // The sort button leads through four orders and back to the first, so four passes see them all.
  for (int order = 0; order < 4; ++order) {
    EXPECT_THAT(LikedSongs(), ElementsAre("2")) << "order " << order;
    Steps("press MusicLikeScrollController.OnClickSort");
  }
}

TEST_F(Lobby, AnEmptyLikedListSaysSoAndStillSorts) {
  Enter({.Level = 1}, {{.MusicIndex = 1, .IsLike = true}});
  OpenTab(TabMenuType::Like);
  EXPECT_FALSE(Shows("Tap a song's heart"));
  Steps("press MusicLikeScrollItem.OnClickLikeOff\nuntil text Tap a song's heart");
  EXPECT_THAT(LikedSongs(), IsEmpty());
  Steps("press MusicLikeScrollController.OnClickSort\npress MusicLikeScrollController.OnClickSort");
  EXPECT_TRUE(Shows("By stars"));
}

engine::Rect OnScreen(const Node& node) {
  return engine::BoundsOf(node.LocalRect(), engine::LocalToScreen(node));
}

// What lies in the middle of a wide screen keeps together there, and what hangs above the pages reaches its
// sides: the lights of the home, shop and option pages, and the sort button at the right of its songs.
TEST_F(Lobby, AtEveryShapeTheLightsSpanTheScreenAndTheSortButtonKeepsToItsSongs) {
  for (const Int2 size : {Int2(720, 1280), Int2(1080, 2340), Int2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
    host.device.screenSize = size;
    const Vec2 screen(size);
    Enter({.Level = 1}, {{.MusicIndex = 1, .IsLike = true}});
    const LobbyMenuController& pages = *SceneCtr().GetScene<LobbyScene>()->_lobbyMenuController;
    for (const LobbyMenuType type : {LobbyMenuType::Home, LobbyMenuType::Shop, LobbyMenuType::Option}) {
      driver->Press("BottomMenu.OnClickMenu", static_cast<int>(type));
      driver->Wait(1);
      const Node* garland = pages.GetMenuItem(type)->Item->GetNode().Find("garland");
      ASSERT_NE(garland, nullptr);
      // Stays empty when nothing of the garland is drawn, which the assertion below tells apart
      // from lights that are too narrow.
      std::optional<engine::Rect> lights;
      for (const DrawItem& item : CollectDrawItems()) {
        if (testing_support::Within(item.drawable->GetNode(), garland))
          lights = testing_support::ShownRect(item, screen);
      }
      ASSERT_TRUE(lights) << "page " << static_cast<int>(type);
      EXPECT_EQ(lights->min.x, 0) << "page " << static_cast<int>(type);
      EXPECT_EQ(lights->max.x, screen.x) << "page " << static_cast<int>(type);
    }

    Steps("press BottomMenu.OnClickMenu 2\nwait 1");
    OpenTab(TabMenuType::Like);
    const engine::Rect sort =
        OnScreen(ReachableControls("MusicLikeScrollController.OnClickSort").at(0).control->GetNode());
    const auto& row = *ReachableControls("MusicLikeScrollItem.OnClickPlay")
                           .at(0)
                           .control->GetNode()
                           .GetInParents<SongCard>();
    EXPECT_NEAR(sort.max.x, OnScreen(row.GetNode()).max.x, 1);
  }
}

TEST_F(Lobby, SpecialSongsAreBoughtWithExactGoldOrRubyAndStayBought) {
  // The purse fits two of the three prices. S2 takes all 2000 gold, which puts S1 at 800 out of
  // reach, and S3 takes 20 of the 25 ruby, so 0 and 5 remain.
  Enter({.Level = 1, .Gold = 2000, .Ruby = 25});
  OpenTab(TabMenuType::Special);
  EXPECT_THAT(SongsOnSale(), ElementsAre("S1", "S2", "S3"));
  const Node& notice = *Scenes().ActiveRoot().GetInChildren<MusicMenuItem>()->_notyIconGroup;
  EXPECT_TRUE(notice.IsActiveSelf());
  // Kept before the purchase, because S1's button cannot be reached by its label once its price is
  // too high. The tap on that spot must then buy nothing.
  const Vec2 firstBuyButton = ReachableControls("MusicSpecialScrollItem.OnClickUnlock").front().point;

  Steps("press MusicSpecialScrollItem.OnClickUnlock 2");
  EXPECT_THAT(SongsOnSale(), ElementsAre("S3"));
  EXPECT_FALSE(notice.IsActiveSelf());
  host.Tap(firstBuyButton);
  Steps("wait 0.2");

  // The next purchase redraws this row, which had no record when the list was built.
  Steps("press MusicSpecialScrollItem.OnClickBookMark\npress MusicSpecialScrollItem.OnClickUnlock");
  const auto hearts = ReachableControls("MusicSpecialScrollItem.OnClickBookMark");
  EXPECT_TRUE(hearts.at(0).control->GetNode().GetInParents<SongCard>()->_bookMarkOn->IsActiveSelf());

  Restart();
  EXPECT_EQ(DataManager::PlayerInfo().Gold, 0);
  EXPECT_EQ(DataManager::PlayerInfo().Ruby, 5);
  OpenTab(TabMenuType::Special);
  EXPECT_THAT(SongsWith("MusicSpecialScrollItem.OnClickPlay"), ElementsAre("S2", "S3"));
  Steps("press MusicSpecialScrollItem.OnClickPlay\nuntil scene Ingame");
  EXPECT_THAT(AnalyticsEvents(),
              Contains("PlayMusic_Start PlayStart_Location=MusicList_Special MusicIndex=20"));
}

TEST_F(Lobby, TwoQuickTapsOnAPriceBuyTheSongOnceAndStartNothing) {
  Enter({.Level = 1, .Gold = 2000});
  OpenTab(TabMenuType::Special);
  NewEvents();
  DoubleTap(kBuy);  // the play button takes the price's place at once
  // A song started by the second tap would show within this second as a fade or another scene. One
  // unlock event and 2000 - 800 = 1200 gold prove a single purchase.
  driver->Wait(1);
  EXPECT_EQ(Scenes().ActiveName(), "Lobby");
  EXPECT_FALSE(FadeInOut::Instance()->IsFade());
  EXPECT_THAT(NewEvents(),
              ElementsAre("UnLock_Special_Music UnLock_Type=Gold MusicIndex=19 CurGold=2000 UseGold=800"));
  EXPECT_EQ(DataManager::PlayerInfo().Gold, 1200);
  EXPECT_THAT(SongsWith("MusicSpecialScrollItem.OnClickPlay"), ElementsAre("S1"));
}

TEST_F(Lobby, APriceThatCannotBePaidNeitherGivesNorSoundsNorBuys) {
  // One short of the lowest price in either currency: S1 costs 800 gold and S3 costs 20 ruby.
  Enter({.Level = 1, .Gold = 799, .Ruby = 19});
  // With the music off, a sound in the recording below would have to come from the tap.
  OptionDataManager::Instance().SetBGMVolume(0);
  OpenTab(TabMenuType::Special);
  EXPECT_THAT(ReachableControls(kBuy), IsEmpty());
  const MusicSpecialScrollItem* row = nullptr;
  // A button that cannot be pressed is not among the reachable controls, so the row is looked up
  // through the graphics on screen.
  for (const VisibleGraphic& visible : VisibleGraphics()) {
    row = visible.graphic->GetNode().GetInParents<MusicSpecialScrollItem>();
    if (row && row->_card->_musicIndexText->GetText() == "S1") break;
  }
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->_buyBtn->IsInteractable());
  EXPECT_EQ(row->_buyBtnImage->color, row->_buyInactiveBtnColor);
  EXPECT_EQ(row->_unlockTypeImage->color, row->_buyInactiveIconColor);
  EXPECT_EQ(row->_unlockCountText->color, row->_buyInactiveTextColor);

  const Node& price = row->_buyBtn->GetNode();
  NewEvents();
  host.TouchDown(0, LocalToScreen(price)(price.LocalRect().Center()));
  host.RunFrames(2);
  EXPECT_EQ(price.transform.scale.x, 1);
  host.TouchUp(0);
  EXPECT_LT(Peak(Hear("wait 0.3")), kAudible);
  EXPECT_EQ(price.transform.scale.x, 1);
  EXPECT_THAT(NewEvents(), IsEmpty());
  EXPECT_EQ(DataManager::PlayerInfo().Gold, 799);
  EXPECT_THAT(SongsWith("MusicSpecialScrollItem.OnClickPlay"), IsEmpty());
}

TEST_F(Lobby, APreviewStartsIsReplacedAndEnds) {
  constexpr std::string_view kPreview = "MusicSpecialScrollItem.OnClickPreviewMusicPlay";
  Enter({.Level = 1});
  OpenTab(TabMenuType::Special);
  const AudioSource& source = *SoundManager::Instance().GlobalBGM();
  const auto silentRows = SongsWith(kPreview);

  driver->Press(kPreview, 1);
  driver->Wait(0.5);
  const auto first = source.Clip();
  EXPECT_TRUE(source.IsPlaying());
  // A row that plays its preview loses its preview control, so after the first press S2 is first
  // in the list, and the same press with number 1 now starts S2 and stops S1.
  EXPECT_EQ(SongsWith(kPreview).front(), "S2");

  driver->Press(kPreview, 1);
  driver->Wait(0.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NE(source.Clip(), first);
  EXPECT_THAT(SongsWith(kPreview), testing::AllOf(Contains("S1"), testing::Not(Contains("S2"))));

  // Nothing is pressed here: the preview must end by itself, and the rows then offer the same
  // controls as at the start.
  driver->Until([&] { return !source.IsPlaying(); });
  driver->Wait(0.3);
  EXPECT_EQ(SongsWith(kPreview), silentRows);

  driver->Press(kPreview, 1);
  driver->Until([&] { return source.IsPlaying(); });
  OpenTab(TabMenuType::Stage);
  EXPECT_FALSE(source.IsPlaying());
}

// The lists keep their advertisement buttons hidden, so this calls the rows directly.
TEST_F(Lobby, AdvertisementsCountForSecretSongsAndHighlightPlays) {
  Enter({.Level = 1}, {{.MusicIndex = 1, .GetStar = 3},
                       {.MusicIndex = 2, .GetStar = 3},
                       {.MusicIndex = 3, .RemainAdCount = 3}});
  // Six stars open song 3, so its row is among these; its count of 3 falls by one.
  for (const auto& button : ReachableControls("MusicListScrollItem.OnClickPlay")) {
    button.control->GetNode().GetInParents<MusicListScrollItem>()->OnClickPlayAD();
  }
  EXPECT_EQ(SavedGame()._musicInfoData._musicInfos.at(2).RemainAdCount, 2);

  OpenTab(TabMenuType::Special);
  auto& row = *ReachableControls("MusicSpecialScrollItem.OnClickPreviewMusicPlay")
                   .front()
                   .control->GetNode()
                   .GetInParents<MusicSpecialScrollItem>();
  // The end is set three seconds ahead straight in the data, so the row has to be told to start
  // counting. The script waits for the countdown near its end, and the group must then hide
  // itself.
  DataManager::SpecialMusicInfo().SetSpecialMusic(19, false, 0, DateTime::Now() + std::chrono::seconds(3));
  row.StartRemaindTime();
  Steps("until text 00:00:01");
  driver->Until([&] { return !row._highlightRemaindTimeGroup->IsActiveSelf(); });

  row.OnClickAdVideoPlay();
  Steps("until scene Ingame");
  EXPECT_EQ(GlobalValueUtility::Instance().PlayMusicIndex, 19);
}

TEST_F(Lobby, NoTextIsCutOffInAnyLanguage) {
  for (const LanguageType type : testing_support::kShownLanguages) {
    language = type;
    Enter({.Level = 5, .Gold = 999'999});
    // The scroll is the loop's step, so six views of the list are measured, the first of them
    // unscrolled.
    for (int screens = 0; screens < 6; ++screens, ScrollDown()) ExpectEveryTextToFit();
    for (const char* step :
         {"MusicMenuItem.OnClickTab 2", "MusicMenuItem.OnClickTab 3", "BottomMenu.OnClickMenu 1",
          "BottomMenu.OnClickMenu 3", "BottomMenu.OnClickMenu 4"}) {
      Steps(fmt::format("press {}\nwait 0.6", step));
      ExpectEveryTextToFit();
    }
  }
}

}  // namespace
}  // namespace Melvo
