#pragma once

#include "app/global_value_utility.h"
#include "data/tables/csv_data_manager.h"
#include "drive/touch_player.h"
#include "engine/graphics/camera.h"
#include "play/field/field_template.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"
#include "support/play_stage.h"

namespace Melvo::Mode::Zirize {

using testing_support::DrawnChart;

// Runs of small charts, on the fixture's tables: 120 BPM, with steps to 130, 140 and then 10 more each. The
// lanes are left as the chart has them.
class PlayTest : public testing_support::EngineTest {
 protected:
  using EndType = ZirizeGameMode::GameEndType;

  static constexpr int kTutorial = testing_support::kFirstSong;
  static constexpr int kSong = testing_support::kSecondSong;
  static constexpr int kUntilTheEnd = 100'000;

  PlayTest() {
    for (MusicInfoCSVData& song : testing_support::InstallFixtureTables().MUSICINFO) {
      song.MirrorOption = NoteMirrorType{-1};
    }
  }

  static MusicInfoCSVData& Song(int index = kSong) { return CSVDataManager::Instance().MUSICINFO[index - 1]; }
  static void SetMode(GameModeType mode) { GlobalValueUtility::Instance().GameMode = mode; }

  ZirizeGameMode& Game() const { return *stage.mode; }
  PlayInfo& Info() const { return *Game()._playInfo; }
  testing_support::StageScreens& Screens() const { return *stage.screens; }
  bool IsPlaying() const { return Game().MusicState() == BGMState::State_Play; }
  float Tick() const { return Game().CurrentTime() / Game().DivideTickTime(); }

  bool Load(int song) {
    stage.Load(song);
    RunUntil([this] { return stage.loaded && SoundManager::Instance().CompleteLowLatencyAnalyze(); });
    return stage.loaded.value();
  }

  // Ends with the clock about to leave 0.
  void Start(int song) {
    ASSERT_TRUE(Load(song));
    stage.Start();
    AwaitPlay();
  }

  void Start(std::string_view rows, int song = kSong) {
    stage.InstallChart(song, DrawnChart(rows));
    Start(song);
  }

  void AwaitPlay() {
    ASSERT_TRUE(RunUntil([this] { return IsPlaying(); }));
  }

  void RunToTick(float tick) {
    ASSERT_TRUE(RunUntil([&] { return Tick() >= tick; }));
  }

  void PlayUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(RunUntil(
        [&] {
          if (done()) return true;
          player.Step();
          return false;
        },
        900));
    player.LiftFingers();
  }

  // Lets the run fail, and waits for what follows.
  void AwaitEnd() {
    Screens().offer.reset();
    ASSERT_TRUE(RunUntil([this] { return Screens().offer || Screens().result; }));
  }

  void Continue() {
    ASSERT_TRUE(Screens().offer);
    Screens().offer->onContinueCallback();
    AwaitPlay();
  }

  // The point of the screen on a lane from 1, `rise` above where the row of this play tick begins.
  Vec2 Spot(int lane, int playTick, float rise = 1) const {
    const float y = kJudgementLineY + (playTick - Tick()) / kTicksPerRow * kRowHeight + rise;
    return Camera::Main()->WorldToScreen({(lane - 2.5f) * kLaneWidth, y});
  }

  void Tap(int lane, int playTick) { host.Tap(Spot(lane, playTick)); }

  // How many samples have started since the last call.
  static int TakeSampleCount() {
    SoundManager& sounds = SoundManager::Instance();
    int count = 0;
    for (int track = 0; track < SoundManager::_androidMaxTrackCount; ++track) {
      count += sounds.GetLowLatencyTrackInfo(track)->isPlaying;
    }
    sounds.InitPlayFlag();
    return count;
  }

  testing_support::PlayStage stage;
  drive::TouchPlayer player{host};
};

}  // namespace Melvo::Mode::Zirize
