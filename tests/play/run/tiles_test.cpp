/*
 * Plays small drawn charts with touches and keys and checks the score, the samples, the pop-ups
 * and whether the run goes on. A test starts a chart and runs the clock to a tick before it
 * touches, since Spot works out from the current tick where a row is on the screen.
 * TakeSampleCount also clears the flags it counts, so a call just before an action throws away
 * what sounded earlier.
 */
#include "engine/core/template_audit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "play/input/field_shield.h"
#include "play/input/game_mode_input_manager.h"
#include "play/tiles/short_notes.h"
#include "play_test.h"

// Tiles under fingers and keys.
namespace Melvo::Mode::Zirize {
namespace {

using TilesTest = PlayTest;

TEST_F(TilesTest, ALoadedSongShowsOneBarOfRowsThatMeetWithoutAGap) {
  const TemplateAudit audit;
  stage.InstallChart(kSong, DrawnChart("12+3412341", 3840));
  ASSERT_TRUE(Load(kSong));
  EXPECT_THAT(audit.Faults(), testing::IsEmpty());
  EXPECT_FALSE(Logged("There is no"));

  int blanks = 0;
  std::vector<int> ticks;
  for (const ZirizeNoteBase* note : Game().UseNoteList()) {
    note->IsBlank() ? void(++blanks) : ticks.push_back(note->NoteStartTick());
    const Vec3 at = note->NoteGroup().WorldPosition();
    EXPECT_NEAR(at.x, -2.7f + 1.8f * note->Lane(), 1e-4f);
    // The clock still stands at 0, so the tile at tick 720, three rows up, begins at -6.4 + 3 *
    // 3.22 = 3.26.
    EXPECT_NEAR(at.y, -6.4f + 3.22f * note->NoteStartTick() / 240, 1e-4f);
  }
  // The chart's rows at 2160 and 2400 are not in the list yet.
  EXPECT_THAT(ticks, testing::ElementsAre(720, 960, 960, 1200, 1440, 1680, 1920));
  EXPECT_EQ(blanks, 6 * 4);
}

TEST_F(TilesTest, OnlyTheFrontRowCanBeHitAndAChordSoundsOnce) {
  Start("1+324");
  RunToTick(480);
  Tap(2, 960);
  EXPECT_EQ(Info().Score(), 0);

  TakeSampleCount();
  Tap(3, 720);
  // The first half to be hit sounds for the whole chord; the other half, hit further down, adds no
  // sample.
  EXPECT_EQ(TakeSampleCount(), 2);
  Tap(3, 720);
  Tap(2, 960);
  EXPECT_EQ(Info().Score(), 1) << "half of the chord is still in front";
  Tap(1, 720);
  EXPECT_EQ(TakeSampleCount(), 0);
  Tap(2, 960);
  EXPECT_EQ(Info().Score(), 3);
}

TEST_F(TilesTest, ATouchSoundsOnArrivalOrElseInTheNextFrame) {
  Start("12");
  RunToTick(480);
  TakeSampleCount();
  host.TouchDown(0, Spot(1, 720));
  EXPECT_EQ(TakeSampleCount(), 1);
  Frames();

  GameModeInputManager::Instance()->routeOnArrival = false;
  host.TouchDown(1, Spot(2, 960));
  // Without routing on arrival the touch waits for the next frame, so nothing has sounded yet.
  EXPECT_EQ(TakeSampleCount(), 0);
  Frames();
  EXPECT_EQ(TakeSampleCount(), 1);
}

TEST_F(TilesTest, AHoldPaysWhatItHasEarned) {
  // Four rows, of which the third is silent: worth 3 + 2.
  ZirizeJsonData chart = DrawnChart("1---........2");
  auto& sounds = chart.ZirizeNoteList[1].SoundInfoList;
  sounds.erase(sounds.begin() + 2);
  stage.InstallChart(kSong, chart);

  // Each row takes 240 ticks. A touch alone pays 1 + 2; after 300 ticks one more row has passed,
  // for 4. By 600 the silent row has passed too and pays nothing, and by 740 the last one makes it
  // 5. The pop-up needs all 960 ticks.
  const struct {
    int heldTicks, score, samples, popUp;
  } cases[] = {{0, 3, 1, 0}, {300, 4, 2, 0}, {600, 4, 2, 0}, {740, 5, 3, 0}, {1000, 5, 3, 5}};
  for (const auto& [heldTicks, score, samples, popUp] : cases) {
    SCOPED_TRACE(heldTicks);
    Start(kSong);
    RunToTick(480);
    TakeSampleCount();
    host.TouchDown(0, Spot(1, 720));
    RunToTick(Tick() + heldTicks);
    host.TouchUp(0);
    // This is past the hold's end at 1680, so samples that went on after the lift would be
    // counted, and well before the next tile at 3600, which would otherwise be missed.
    RunToTick(2000);
    EXPECT_EQ(Screens().score, score);
    EXPECT_EQ(TakeSampleCount(), samples);
    EXPECT_EQ(Screens().lastPopUp, popUp);
  }
}

TEST_F(TilesTest, AHoldTakenNearItsTopIsCompleteAndSoundsOnWithoutTheFinger) {
  Start("1--........2");
  RunToTick(600);
  TakeSampleCount();
  // The finger lands 1 below the top of the three rows and is lifted at once, yet the full 3 + 2
  // is paid.
  host.Tap(Spot(1, 720, 3 * kRowHeight - 1));
  EXPECT_EQ(Screens().lastPopUp, 5);
  RunToTick(1500);
  EXPECT_EQ(TakeSampleCount(), 3);
  EXPECT_EQ(Info().Score(), 5);
}

TEST_F(TilesTest, KeysPlayChordsAndHoldsAndAWrongOneEndsTheRun) {
  Start("1+42-........34");
  RunToTick(300);
  host.KeyDown(Key::D);
  host.PressKey(Key::K);
  host.KeyUp(Key::D);
  EXPECT_EQ(Info().Score(), 2);

  host.KeyDown(Key::F);
  RunToTick(1000);
  // The key was down for some 700 ticks, more than the hold's 480, so it pays its full 2 + 2.
  host.KeyUp(Key::F);
  EXPECT_EQ(Screens().lastPopUp, 4);
  host.PressKey(Key::D);
  EXPECT_TRUE(IsPlaying()) << "nothing was on the screen";

  // Also a row that has all but left the screen.
  RunToTick(3360 + 190);
  host.PressKey(Key::J);
  EXPECT_EQ(Info().Score(), 7);
  // The front tile is now the one in the fourth lane, so the key that was right a moment ago is
  // wrong.
  host.PressKey(Key::J);
  EXPECT_EQ(Game().EndType(), EndType::MissNoteHit);
}

TEST_F(TilesTest, KeysTakeBonusTilesAndBoxes) {
  Song().BonusTiles = 8;
  Start("111111111111");
  player.PlayRows(12);
  const auto pressForThoseInView = [&] {
    for (const ZirizeNoteBase* note : Game().UseNoteList()) {
      // Only waiting tiles in the lower half are pressed. IsPlaying is asked again for each tile,
      // because a key pressed in this loop may have changed it.
      if (!note->IsWaiting() || note->NoteGroup().WorldPosition().y > 0 || !IsPlaying()) continue;
      const Key key = std::array{Key::D, Key::F, Key::J, Key::K}[note->Lane()];
      host.KeyDown(key);
      host.KeyUp(key);
    }
    return Screens().boxes > 0;
  };
  ASSERT_TRUE(RunUntil(pressForThoseInView));
  EXPECT_EQ(Screens().bonusPoints, 8);
}

TEST_F(TilesTest, AShieldedControlKeepsTouchesFromTheField) {
  Node& button = NewNode().Add<Canvas>().GetNode().AddChild();
  button.transform.size = {96, 96};
  button.transform.MoveTo({290, 560});
  Start("1111");
  ShieldFieldFrom(button, Game());
  host.Tap({650, 1200});
  EXPECT_TRUE(IsPlaying());
  // The button is centred on (650, 1200) and reaches down to 1152, so this tap lands 12 below it,
  // on a lane without a tile.
  host.Tap({650, 1140});
  EXPECT_FALSE(IsPlaying());
}

TEST_F(TilesTest, OnAShieldedControlATouchGoesToTheTileThereOrElseToTheControl) {
  Node& button = NewNode().Add<Canvas>().GetNode().AddChild();
  button.transform.size = {96, 96};
  button.transform.MoveTo({290, 560});
  Start("4141");
  ShieldFieldFrom(button, Game());
  FieldShield& shield = *button.Get<FieldShield>();
  Tap(4, 720);
  Tap(1, 960);
  const ZirizeNoteBase& tile = *Game().FrontNote();
  ASSERT_EQ(tile.Lane(), 3);
  // The button spans y 5.12 to 6.08 in the world, all inside the fourth lane; the tile comes down over it.
  ASSERT_TRUE(RunUntil([&] { return tile.NoteGroup().WorldPosition().y < 5.7f; }));
  EXPECT_LT(button.Get<CanvasGroup>()->alpha, 1) << "a tile to be hit passes over it";

  const auto accepts = [&](float y) {
    return shield.AcceptsHit(ScreenToLocal(button, Camera::Main()->WorldToScreen({2.9f, y})));
  };
  // The tile's lower edge has just come under 5.7: a touch at 5.9 is on the tile and is let
  // through, while 5.3 is still bare button.
  EXPECT_FALSE(accepts(5.9f));
  EXPECT_TRUE(accepts(5.3f));
  host.Tap(Camera::Main()->WorldToScreen({2.9f, 5.3f}));
  EXPECT_TRUE(IsPlaying()) << "the bare part is the control's, not the field's";
  EXPECT_TRUE(tile.IsWaiting());

  host.Tap(Camera::Main()->WorldToScreen({2.9f, 5.9f}));
  EXPECT_FALSE(tile.IsWaiting());
  EXPECT_FALSE(accepts(5.9f)) << "a tile that has been hit still covers what lies under it";
  host.RunFrames();
  EXPECT_TRUE(IsPlaying());
}

TEST_F(TilesTest, SkinsRedressATileAndAMissingOneLeavesIt) {
  Start("12");
  auto& tile = static_cast<ZirizeTapNote&>(*Game().FrontNote());
  tile.SetSkin(SkinUtility::LoadNoteSkinGroup(3));
  // Group 3 brings no sprites, so the tile must keep both its own look and its success frames.
  EXPECT_EQ(tile._baseNote_Normal->sprite->name, "field/tap");
  EXPECT_TRUE(tile._baseNote_SuccessAni.sprites.front());

  for (const int index : {1, 2}) {
    const auto skin = SkinUtility::LoadNoteSkinGroup(index);
    const auto& hold = skin.LongNoteInfo;
    EXPECT_THAT(
        (std::vector{hold.NoteBase_Start, hold.NoteBaseTop_Normal, hold.NoteBaseCenter_Normal,
                     hold.NoteBaseBottom_Normal, hold.NoteBaseTop_Success, hold.NoteBaseCenter_Success,
                     hold.NoteBaseBottom_Success, hold.NotePressTop, hold.NotePressCenter,
                     hold.NotePressBottom, skin.StartNoteInfo.NoteBase_SuccessAni.back(),
                     skin.MissNoteInfo.NoteBase_Normal, skin.BonusNoteInfo.NoteBase_Normal}),
        testing::Each(testing::NotNull()));
    tile.SetSkin(skin);
    EXPECT_EQ(tile._baseNote_Normal->sprite, SkinUtility::LoadSkinSprite("ShortNote", index));
    EXPECT_EQ(tile._baseNote_SuccessAni.sprites.back(),
              SkinUtility::LoadSkinSprite("ShortNote_sucess_04", index));
  }
}

TEST_F(TilesTest, TilesMadeWhileAPoolGrowsCanBeHit) {
  stage.InstallChart(kSong, DrawnChart("1..........234"));
  stage.Load(kSong);
  // Has to come between Load, which returns before the song is ready, and the frames that finish
  // loading. Starting through the fixture's Start would load the song anew. With room for a single
  // tap tile at first, the later ones make the pool grow.
  Game()._tapNoteCreateCount = 1;
  RunUntil([&] { return stage.loaded.has_value(); });
  stage.Start();
  player.PlayRows(4);
  EXPECT_EQ(Info().Score(), 4);
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
