/*
 * Plays clips of a constant level or a sine on a Mixer, lets Listen move it on by a stretch of
 * seconds and checks the samples that come back. On a single thread nothing is rendered between
 * two calls of Listen, so the order of Play, steering calls and Listen decides what each test
 * hears. The threaded test at the end renders on a second thread instead, while the first one
 * plays and steers, and counts on which thread each clip is deleted.
 */
#include "engine/audio/mixer.h"

#include <atomic>
#include <random>
#include <thread>

#include "support/listening.h"

namespace {

using namespace engine;
using namespace testing_support;

constexpr float kClose = 0.001f;

// Frames until the first silent one.
std::ptrdiff_t SoundingFrames(const std::vector<float>& sound) {
  // Gives the whole length if no frame is exactly zero. It suits level clips: a sine starts at
  // zero and would count as 0 frames.
  return std::ranges::find(sound, 0.0f) - sound.begin();
}

TEST(Mixer, PlaysAClipFromTheVeryNextFrameToItsEnd) {
  Mixer mixer;
  const Voice voice = mixer.Play(LevelClip(0.5f, 0.01), {.volume = 0.5f});
  EXPECT_TRUE(voice.IsPlaying());

  const auto sound = Listen(mixer, 0.02);
  // A level of 0.5 at volume 0.5 is 0.25, there from the first frame with no fade-in. The clip's
  // 0.01 seconds are 480 frames.
  EXPECT_NEAR(sound.front(), 0.25f, kClose);
  EXPECT_EQ(SoundingFrames(sound), 480);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(Mixer, DelaysToTheFrameAndPans) {
  Mixer mixer;
  mixer.Play(LevelClip(0.5f), {.pan = 0.5f, .delay = 0.3f});
  EXPECT_EQ(Peak(Listen(mixer, 0.3)), 0);
  // A pan of 0.5 halves the first channel to 0.25, while channel 1 keeps the full 0.5.
  EXPECT_NEAR(Listen(mixer, 0.001).front(), 0.25f, kClose);
  EXPECT_NEAR(SettledLevel(mixer, 1), 0.5f, kClose);
}

TEST(Mixer, LoopsWithoutASeamAtAnyRateAndPitch) {
  for (const auto& [rate, pitch] : {std::pair{48000, 1.0f}, {44100, 1.0f}, {48000, 1.5f}, {22000, 0.5f}}) {
    Mixer mixer;
    // The clip's 0.01 seconds hold four whole cycles of 400 Hz, so its end meets its start and the
    // loop should equal one unbroken sine. A slip at a seam would shift the phase and show as an
    // error from there on.
    mixer.Play(ToneClip(400, 0.5f, 0.01, rate), {.pitch = pitch, .loop = true});
    const auto sound = Listen(mixer, 0.1);

    float error = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double wanted = 0.5 * std::sin(2 * std::numbers::pi * 400 * pitch * i / kAudioSampleRate);
      error = std::max<float>(error, std::abs(sound[i] - wanted));
    }
    EXPECT_LT(error, kClose) << rate << " Hz at pitch " << pitch;
  }
}

TEST(Mixer, NoWayOfSilencingClicks) {
  const std::function<void(Mixer&, Voice&)> ways[] = {
      [](Mixer&, Voice& voice) { voice.Stop(); },
      [](Mixer&, Voice& voice) { voice.SetVolume(0); },
      [](Mixer&, Voice& voice) { voice.SetPitch(0); },
      [](Mixer& mixer, Voice&) { mixer.SetHeld(true); },
  };
  for (const auto& silence : ways) {
    Mixer mixer;
    Voice voice = mixer.Play(LevelClip(0.9f));
    SettledLevel(mixer);
    silence(mixer, voice);

    const auto sound = Listen(mixer, 0.01);
    EXPECT_GT(sound.front(), 0.89f);
    // Falling from 0.9 in steps below 0.005 takes more than 170 frames, so a plain cut fails, yet
    // the fade has to be over within one block.
    EXPECT_LT(LargestStep(sound), 0.005f);
    EXPECT_EQ(sound[kAudioBlockFrames], 0);
  }
}

TEST(Mixer, ASoundStandsStillAtPitchZeroAndWhileHeld) {
  Mixer mixer;
  Voice voice = mixer.Play(LevelClip(0.5f, 0.1));
  Listen(mixer, 0.02);

  voice.SetPitch(0);
  Listen(mixer, 1);
  voice.SetPitch(1);
  // Held before anything is rendered at pitch 1 again, so the sound does not move on between its
  // two ways of standing still.
  mixer.SetHeld(true);
  const auto clock = mixer.Clock();
  EXPECT_EQ(Peak(Listen(mixer, 1)), 0);
  EXPECT_EQ(mixer.Clock(), clock);

  mixer.SetHeld(false);
  const auto rest = Listen(mixer, 0.1);
  EXPECT_LT(rest.front(), 0.01f);
  // Of the 0.1 seconds 0.02 were heard, which leaves 0.08, give or take one block.
  EXPECT_NEAR(SoundingFrames(rest), 0.08 * kAudioSampleRate, kAudioBlockFrames);
}

TEST(Mixer, FourteenLoudVoicesAreTurnedDownAndNotClipped) {
  Mixer mixer;
  for (int i = 0; i < 14; ++i) mixer.Play(ToneClip(200, 0.9f, 0.5));
  // The voices start together and in phase, so their plain sum would peak at 14 * 0.9 = 12.6.
  const auto sound = Listen(mixer, 0.5);
  EXPECT_LE(Peak(sound), Limiter::kCeiling + 1e-6f);

  // Still a sine: one that was clipped would be far steeper where it crosses zero.
  const auto later = std::span(sound).last(sound.size() / 2);
  EXPECT_GT(Peak(later), 0.9f);
  // At 48000 frames a second a sine of height 1 and 200 Hz steps by at most about 0.026, and 1.1
  // leaves a tenth of room. A sum of 12.6 cut off at the ceiling would step by about 0.33.
  EXPECT_LT(LargestStep(later), 1.1 * 2 * std::numbers::pi * 200 / kAudioSampleRate);

  Listen(mixer, 1);
  mixer.Play(LevelClip(0.5f));
  EXPECT_NEAR(SettledLevel(mixer), 0.5f, kClose);
}

TEST(Mixer, AStaleHandleLeavesItsSuccessorAlone) {
  Mixer mixer;
  Voice stale = mixer.Play(LevelClip(0.5f, 0.001));
  SettledLevel(mixer);
  // The first clip is over by now, so this sound may get the very place that stale still refers
  // to.
  mixer.Play(LevelClip(0.25f));
  stale.SetVolume(0);
  stale.Stop();
  EXPECT_NEAR(SettledLevel(mixer), 0.25f, kClose);
}

TEST(Mixer, SurvivesNonsenseAndTooManySounds) {
  Mixer mixer;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(mixer.Play(nullptr).IsPlaying());
  mixer.Play(LevelClip(0.5f), {.volume = nan, .pan = nan, .pitch = nan, .delay = nan, .offset = nan});
  mixer.Play(LevelClip(0.5f), {.offset = 5, .loop = true});
  mixer.Play(LevelClip(0.5f), {.pitch = -1});
  // A NaN that reached the sum would fail here too, since it equals nothing.
  for (const float sample : Listen(mixer, 0.01)) ASSERT_EQ(sample, 0);

  const auto clip = LevelClip(0.001f, 0.005);
  for (int i = 0; i < MixerOutput::kVoiceCount; ++i) mixer.Play(clip);
  // With all voices taken, Play still returns a handle, but one that is not playing.
  EXPECT_FALSE(mixer.Play(clip).IsPlaying());
  SettledLevel(mixer);
  EXPECT_TRUE(mixer.Play(clip).IsPlaying());
}

// The game starts, steers and drops sounds as fast as it can, and then ends, while another thread renders.
TEST(MixerThreads, ClipsAreFreedOnlyByTheGameThread) {
  std::atomic<int> freed = 0;
  std::atomic<int> freedElsewhere = 0;
  // The test keeps no clip itself, so the deleter runs on whichever thread drops the last
  // reference. The id in game is taken here, on the thread that runs the test.
  const auto watchedClip = [&, game = std::this_thread::get_id()](std::size_t frames) {
    auto* clip = new AudioClip(std::vector<std::int16_t>(frames, 20000), 1, kAudioSampleRate);
    return std::shared_ptr<AudioClip>(clip, [&, game](AudioClip* done) {
      ++(std::this_thread::get_id() == game ? freed : freedElsewhere);
      delete done;
    });
  };

  auto mixer = std::make_unique<Mixer>();
  auto output = mixer->Output();
  std::atomic<float> peak = 0;
  std::jthread audio([&](std::stop_token stop) {
    std::array<float, kAudioBlockFrames * kAudioChannels> block;
    while (!stop.stop_requested()) {
      output->Render(block);
      // Only this thread writes peak, so loading and storing it in two steps loses nothing.
      peak = std::max(peak.load(), Peak(block));
    }
  });

  std::mt19937 random(1);
  std::array<Voice, 24> voices;
  int started = 0;
  // Goes on until both goals are met, so a slow audio thread makes the storm longer.
  for (; started < 20'000 || mixer->Clock() < 10 * kAudioSampleRate; ++started) {
    Voice& replaced = voices[random() % voices.size()];
    replaced.Stop();
    replaced = mixer->Play(watchedClip(1 + random() % 2000), {.loop = random() % 4 == 0});

    Voice& steered = voices[random() % voices.size()];
    steered.SetVolume(random() % 5 / 4.0f);
    steered.SetPitch(random() % 5 / 2.0f);
    steered.SetLoop(random() % 2 == 0);
    mixer->SetHeld(random() % 50 == 0);
  }
  using namespace std::chrono_literals;
  // On a busy machine the audio thread may lag so far behind that the storm goes by unheard and every voice
  // is still fading out: one sound more, as soon as a voice is free, that stays until it is heard.
  mixer->SetHeld(false);
  voices = {};
  for (int waits = 0; waits < 5000 && (!voices[0].IsPlaying() || peak <= 0.5f); ++waits) {
    if (!voices[0].IsPlaying()) {
      voices[0] = mixer->Play(watchedClip(kAudioSampleRate), {.loop = true});
      ++started;
    }
    std::this_thread::sleep_for(1ms);
  }
  voices = {};
  // The mixer goes while the audio thread still renders, so output has to work without it.
  // Assigning an empty jthread then stops and joins the thread, which must come before output is
  // released, because the thread uses it.
  mixer.reset();
  audio = {};
  output.reset();

  EXPECT_EQ(freed, started);
  EXPECT_EQ(freedElsewhere, 0);
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1);
}

}  // namespace
