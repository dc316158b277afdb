/*
 * Runs the bank of low latency tracks against the engine's mixer, frame by frame. An analysis
 * first finds how many tracks are usable and reports through events; samples then take tracks from
 * that number, and the tests read back both the track states and the level heard. Clips must be
 * loaded under an id before that id can sound.
 */
#include <functional>
#include <utility>

#include "audio/sound_manager.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using namespace Melvo;
using namespace testing_support;
using testing::ElementsAre;

constexpr int kTracks = SoundManager::_androidMaxTrackCount;

class LowLatencySoundTest : public EngineTest {
 protected:
  LowLatencySoundTest() {
    sound.Initialize();
    sound.OnAnalyzeProgress.Add(
        [this](int, int, float part, const std::string&) { progress.push_back(part); });
  }

  bool Analyze() {
    sound.StartAnalyzeAudioTrack();
    return RunUntilComplete();
  }
  // Kept apart from Analyze so that a test can go on waiting for a running analysis without
  // starting it again. False means that completion did not come within the limit.
  bool RunUntilComplete() {
    return RunUntil([this] { return sound.CompleteLowLatencyAnalyze(); }, 20);
  }

  // One frame apart, so that track 0 holds the oldest.
  void FillTracks(FXSound id) {
    for (int i = 0; i < kTracks; ++i) {
      sound.PlayLowLatencyAudio(id, 1);
      Frames();
    }
  }

  std::vector<int> TracksPlaying(FXSound id) {
    std::vector<int> tracks;
    for (int i = 0; i < kTracks; ++i) {
      const LowLatencyTrackInfo& track = *sound.GetLowLatencyTrackInfo(i);
      if (track.isPlaying && track.soundType == id) tracks.push_back(i);
    }
    return tracks;
  }

  SoundManager& sound = SoundManager::Instance();
  Mixer& mixer = Service<Mixer>();
  std::vector<float> progress;
};

TEST_F(LowLatencySoundTest, TheTrackTestPassesInItsFirstTrialAtAnyFrameRate) {
  std::vector<std::string> messages;
  sound.OnAnalyzeMessage.Add([&](const std::string& text) { messages.push_back(text); });

  for (const double framesPerSecond : {60.0, 20.0, 59.94, 240.0}) {
    host.frameTime = 1 / framesPerSecond;
    progress.clear();
    messages.clear();
    ASSERT_TRUE(Analyze());
    // A pass in the first of 27 trials reports 1/27 and then jumps straight to 1.
    EXPECT_THAT(progress, ElementsAre(1.0f / 27, 1));
    EXPECT_THAT(messages,
                ElementsAre("START_AUDIO_ANALYZE", "PROGRESS_AUDIO_ANALYZE", "COMPLETE_AUDIO_ANALYZE"));
    EXPECT_EQ(sound.GetRealLowLatencyTrackMaxCount(), kTracks);
  }
}

TEST_F(LowLatencySoundTest, FiveGoodTracksPassWhenTheDemandHasFallen) {
  // This message comes just before the tracks are judged.
  sound.OnAnalyzeMessage.Add([&](const std::string& text) {
    if (text != "PROGRESS_AUDIO_ANALYZE") return;
    // Leaves tracks 0 to 4 running. The demand is 6 in trials one to three and 5 in the fourth,
    // which is why the progress reaches 4/27 before the pass.
    for (int i = 5; i < kTracks; ++i) sound.GetLowLatencyTrackInfo(i)->controller->Stop();
  });
  ASSERT_TRUE(Analyze());
  EXPECT_THAT(progress, ElementsAre(1.0f / 27, 2.0f / 27, 3.0f / 27, 4.0f / 27, 1));
  EXPECT_EQ(sound.GetRealLowLatencyTrackMaxCount(), 5);

  sound.LoadLowLatencyAudio(FXSound::A2_6, LevelClip(0.01f));
  // Asks for as many samples as the full bank has tracks, yet only the five accepted tracks may
  // take one.
  FillTracks(FXSound::A2_6);
  EXPECT_THAT(TracksPlaying(FXSound::A2_6), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(LowLatencySoundTest, TracksThatStandStillFailAfter27Trials) {
  int failures = 0;
  std::vector<int> demands;
  sound.OnAnalyzeFailed.Add([&] { ++failures; });
  sound.OnAnalyzeMessage.Add([&](const std::string&) { demands.push_back(sound.StandardMaxTrackCount()); });
  mixer.SetHeld(true);

  EXPECT_FALSE(Analyze());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(progress.size(), 27u);
  // Entry 0 belongs to the start message, so entries 1 to 10 are the first ten trials. Each demand
  // lasts three trials, and after 4 the cycle begins again at 6. Three cycles of nine make the 27.
  EXPECT_THAT(std::vector(&demands.at(1), &demands.at(11)), ElementsAre(6, 6, 6, 5, 5, 5, 4, 4, 4, 6));
}

TEST_F(LowLatencySoundTest, WithNobodyToTellTheTrialsGoOn) {
  mixer.SetHeld(true);
  // No failure handler is registered here, unlike in the test above, so the analysis outlives its
  // 27 trials and can still complete once the mixer moves again.
  EXPECT_FALSE(Analyze());
  mixer.SetHeld(false);
  EXPECT_TRUE(RunUntilComplete());
}

TEST_F(LowLatencySoundTest, TheUnmeasuredVariantTakesEveryTrack) {
  // The held mixer would fail a measured analysis, so completing here shows that this variant does
  // not depend on playback moving.
  mixer.SetHeld(true);
  NewNode().Add<Component>().StartTask(sound.AnalyzeAudioTrackForiOS());
  ASSERT_TRUE(RunUntilComplete());
  EXPECT_EQ(sound.GetRealLowLatencyTrackMaxCount(), kTracks);
}

// Before the test has run, and whatever the music and effect volumes; only the master volume counts.
TEST_F(LowLatencySoundTest, ASampleSoundsAtOnceAtTheMasterVolume) {
  sound.LoadLowLatencyAudio(FXSound::A2_6, LevelClip(0.5f, 0.1));
  // The heard level is clip * call volume * master: 0.5 * 0.8 * 1 = 0.4, and half of that at
  // master 0.5.
  const struct {
    float music, effects, master, heard;
  } kCases[] = {{0, 0.2f, 1, 0.4f}, {1, 1, 0.5f, 0.2f}, {1, 1, 0, 0}};
  for (const auto& volumes : kCases) {
    SCOPED_TRACE(volumes.master);
    sound.ChangeMasterVolume(volumes.music, volumes.effects, volumes.master);
    // This id was given no clip, so it must add nothing to the level.
    sound.PlayLowLatencyAudio(FXSound::A2_7, 1);
    sound.PlayLowLatencyAudio(FXSound::A2_6, 0.8f);
    EXPECT_NEAR(Listen(mixer, 0.001).front(), volumes.heard, 0.001f);
    sound.ChangeBGMVolume(1, 1);
    sound.ChangeSFXVolume(1, 1);
    EXPECT_NEAR(Listen(mixer, 0.001).front(), volumes.heard, 0.001f) << "a sample keeps its volume";
    // Lets the short sample run out, or it would add to the next round's level.
    Run(0.2);
  }
}

// Whatever master value they are handed, the music and effect setters only scale their own volume.
TEST_F(LowLatencySoundTest, MutingTheMusicOrTheEffectsLeavesTheGuitarAlone) {
  sound.LoadLowLatencyAudio(FXSound::A2_6, LevelClip(0.5f, 0.1));
  const std::pair<const char*, std::function<void()>> kMutes[] = {
      {"effects", [this] { sound.ChangeSFXVolume(0, 0); }},
      {"music", [this] { sound.ChangeBGMVolume(0, 0); }}};
  for (const auto& [setter, mute] : kMutes) {
    SCOPED_TRACE(setter);
    // Set again in each round, because the mute passes 0 as the master value too. The sample must
    // still be heard at 0.5 * 0.5 = 0.25.
    sound.ChangeMasterVolume(1, 1, 0.5f);
    mute();
    sound.PlayLowLatencyAudio(FXSound::A2_6, 1);
    EXPECT_NEAR(Listen(mixer, 0.001).front(), 0.25f, 0.001f);
    Run(0.2);
  }
}

TEST_F(LowLatencySoundTest, AFullBankCutsItsOldestSampleWithoutAClick) {
  ASSERT_TRUE(Analyze());
  sound.LoadLowLatencyAudio(FXSound::E1_1, LevelClip(0.5f));
  // The fillers are silent, so whatever is heard comes from track 0, or from the tap if it were
  // wrongly played.
  sound.LoadLowLatencyAudio(FXSound::A2_6, LevelClip(0));
  sound.LoadLowLatencyAudio(FXSound::C3_6, LevelClip(0));
  sound.LoadLowLatencyAudio(FXSound::G0, LevelClip(0.3f));
  sound.PlayLowLatencyAudio(FXSound::E1_1, 1);
  // This gap makes track 0 older than the others, which all begin in one frame.
  Frames();
  for (int i = 1; i < kTracks; ++i) sound.PlayLowLatencyAudio(FXSound::A2_6, 1);
  Frames();

  sound.PlayLowLatencyAudio(FXSound::G0, 1);
  EXPECT_NEAR(SettledLevel(mixer), 0.5f, 0.001f) << "a tap is dropped, and cuts nothing";

  // Of those that began together, the last in the bank goes first.
  for (int i = 0; i < 3; ++i) sound.PlayLowLatencyAudio(FXSound::C3_6, 1);
  // The oldest track, 0, is taken first, then 13 and 12 from the end of the bank.
  EXPECT_THAT(TracksPlaying(FXSound::C3_6), ElementsAre(0, 12, 13));
  const auto cut = Listen(mixer, 0.01);
  EXPECT_GT(cut.front(), 0.49f);
  // Falling from 0.5 in steps under 0.005 takes more than 100 steps, so the cut is a fade and not
  // a jump.
  EXPECT_LT(LargestStep(cut), 0.005f);
  EXPECT_EQ(cut.back(), 0);
}

TEST_F(LowLatencySoundTest, TracksAreFreeAgainWhenTheirSamplesRunOutOrTheSongEnds) {
  ASSERT_TRUE(Analyze());
  sound.LoadLowLatencyAudio(FXSound::A2_6, LevelClip(0.01f, 0.37));
  FillTracks(FXSound::A2_6);
  EXPECT_EQ(sound.GetEmptyLowLatencyTrackIndex(FXSound::G0), SoundManager::kDropSample);
  Run(0.2);
  // Track 0 began first, so it is the first to be free.
  EXPECT_EQ(sound.GetEmptyLowLatencyTrackIndex(FXSound::G0), 0);

  sound.InitPlayFlag();
  sound.UnloadLowLatencyAudio();
  sound.PlayLowLatencyAudio(FXSound::A2_6, 1);
  EXPECT_EQ(SettledLevel(mixer), 0);
  // Unloading the samples keeps the measured track count, so the next song needs no new analysis.
  EXPECT_EQ(sound.GetRealLowLatencyTrackMaxCount(), kTracks);
}

}  // namespace
