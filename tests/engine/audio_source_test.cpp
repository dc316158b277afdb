/*
 * Tests sources and tracks by what comes out of the mixer. Clips of a constant level are played
 * and the settled output is measured, so each expected number is a sum of levels multiplied by
 * their volumes. Measuring moves the mixer on without running a frame, which one of the track
 * tests relies on.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/track_player.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using namespace engine;
using namespace testing_support;

constexpr float kClose = 0.001f;

using AudioSourceTest = EngineTest;
using TrackPlayerTest = EngineTest;

float Level(int channel = 0) { return SettledLevel(Service<Mixer>(), channel); }

TEST_F(AudioSourceTest, SettingsReachTheClipAndTheOneShots) {
  auto& source = NewNode().Add<AudioSource>();
  source.SetClip(LevelClip(0.4f));
  source.Play();
  source.PlayOneShot(LevelClip(0.4f), 0.5f);
  source.PlayOneShot(LevelClip(0.4f), 0.5f);
  // The clip gives 0.4 and each of the two one-shots 0.4 times 0.5, together 0.8.
  EXPECT_NEAR(Level(), 0.8f, kClose);

  source.SetVolume(0.5f);
  source.SetOutputGroup({"Quiet", 0.5f});
  // The source's volume and the group's multiply: 0.8 times 0.5 times 0.5 is 0.2.
  EXPECT_NEAR(Level(), 0.2f, kClose);
  source.SetMute(true);
  EXPECT_EQ(Level(), 0);
  EXPECT_TRUE(source.IsPlaying());
  source.SetMute(false);
  source.SetClip(nullptr);
  // Without the clip only the one-shots are left: 0.4 times 0.25 is 0.1.
  EXPECT_NEAR(Level(), 0.1f, kClose);
}

TEST_F(AudioSourceTest, ALoopLivesAndDiesWithItsNode) {
  Node& node = NewNode().AddChild("Music", [](Node& music) {
    auto& source = music.Add<AudioSource>();
    source.SetClip(LevelClip(0.5f, 0.1));
    source.SetLoop(true);
    // There is no call to Play: the node's becoming active starts the clip.
    source.playOnEnable = true;
  });
  // Ten times the clip's length, so only a loop can still be heard.
  Run(1);
  EXPECT_NEAR(Level(), 0.5f, kClose);
  node.DestroyNow();
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioSourceTest, APointIsHeardFromItsSideAndDistance) {
  PlayClipAtPoint(LevelClip(0.8f), {4, 0, 0});
  EXPECT_EQ(Level(0), 0);
  // Four units to the right, 0.8 is divided by the distance.
  EXPECT_NEAR(Level(1), 0.2f, kClose);
}

TEST_F(TrackPlayerTest, TimeRunsPausesAndEndsAtTheClipsLength) {
  TrackPlayer player(2);
  const auto clip = LevelClip(0.25f, 0.7);
  Track* running = player.Play(clip);
  Track* paused = player.Play(clip, {.offset = 0.1f});
  Run(0.3);
  paused->Pause();
  EXPECT_NEAR(Level(), 0.25f, kClose);

  Run(1);
  EXPECT_EQ(running->PlaybackTime(), clip->Length());
  // It began at 0.1 and ran for 0.3 seconds before its pause.
  EXPECT_NEAR(paused->PlaybackTime(), 0.4f, 0.02f);
  running->Stop();
  EXPECT_EQ(running->PlaybackTime(), 0);
}

TEST_F(TrackPlayerTest, TracksOfOneFrameAgreeThoughTheMixerMovesBetweenThem) {
  TrackPlayer player(2);
  Track* first = player.Play(LevelClip(0.1f));
  // Moves the mixer within the frame. Times taken straight from it would differ between the two
  // tracks.
  Level();
  Track* second = player.Play(LevelClip(0.1f));
  Run(0.2);
  first->Pause();
  Level();
  second->Pause();
  EXPECT_EQ(first->PlaybackTime(), second->PlaybackTime());
}

TEST_F(TrackPlayerTest, ChoosesAnIdleTrackAndElseTheOldest) {
  TrackPlayer player(3);
  const auto clip = LevelClip(0.1f);
  player.Play(clip, {.track = 2});
  player.Play(clip, {.track = 0});
  player.Play(clip, {.track = 1})->Stop();
  // Track 1 was stopped and is idle, so it goes first. Then all are busy, and the oldest are 2 and
  // 0, in the order they were started.
  for (const int expected : {1, 2, 0}) EXPECT_EQ(player.Play(clip)->Index(), expected);
  // Three tracks at 0.1 each: a clip that was replaced no longer sounds.
  EXPECT_NEAR(Level(), 0.3f, kClose);
  EXPECT_EQ(player.Play(clip, {.track = 3}), nullptr);
}

}  // namespace
