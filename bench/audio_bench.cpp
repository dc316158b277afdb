/*
 * Times the mixer, counts the allocations of playing a sample, and times the loading of sounds.
 * Blocks are rendered by direct calls on the benchmark's own thread, so neither the timings nor
 * the per-thread allocation count depend on an audio device. The mixing figures need just a Mixer,
 * while the other two set up a rig first and then work through the SoundManager.
 */
#include <array>

#include "audio/sound_manager.h"
#include "bench.h"
#include "engine/audio/mixer.h"

namespace {

using namespace Melvo;

constexpr double kBlockMilliseconds = 1000.0 * kAudioBlockFrames / kAudioSampleRate;
using Block = std::array<float, kAudioBlockFrames * kAudioChannels>;

// Two seconds, loud enough that a few of them keep the limiter at work.
std::shared_ptr<AudioClip> Noise(int channels) {
  std::vector<std::int16_t> samples(2 * kAudioSampleRate * channels);
  // The remainder gives -10000 to 9999, which fits 16 bits.
  for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(std::rand() % 20000 - 10000);
  return std::make_shared<AudioClip>(std::move(samples), channels, kAudioSampleRate);
}

// The share of a block's time, in percent, that it takes to mix 32 voices.
double MixingLoad(float pitch) {
  Mixer mixer;
  // Four voices are stereo and 28 mono, each with a clip of its own. Looping keeps all 32 sounding
  // however much audio the 2000 blocks add up to.
  for (int i = 0; i < 32; ++i) mixer.Play(Noise(i < 4 ? 2 : 1), {.pitch = pitch, .loop = true});
  const auto output = mixer.Output();
  Block block;
  // If a block lasted 4 ms and its median render took 0.2 ms, this would give 5 percent.
  return 100 * bench::Median(bench::Sample(2000, [&] { output->Render(block); })) / kBlockMilliseconds;
}

const bench::Benchmark kMixer("mixer", {"mixer.32_voices", "mixer.32_voices_resampled"}, [] {
  bench::Report("mixer.32_voices", MixingLoad(1), "%", 2);
  bench::Report("mixer.32_voices_resampled", MixingLoad(1.1f), "%", std::nullopt);
});

// A full bank, so that nearly every sample steals a track.
const bench::Benchmark kSample("sample", {"sample.play_allocations"}, [] {
  bench::Rig rig;
  SoundManager& sound = SoundManager::Instance();
  sound.Initialize();
  sound.StartAnalyzeAudioTrack();
  rig.host.RunSeconds(2);
  if (!sound.CompleteLowLatencyAnalyze()) throw std::runtime_error("the track test did not pass");
  sound.LoadLowLatencyAudio(FXSound::A2_6, Noise(1));

  const auto output = Service<Mixer>().Output();
  Block block;
  // Read after the setup, so that loading the clip and the track test are not counted.
  const std::size_t before = bench::AllocationCount();
  for (int i = 0; i < 1000; ++i) {
    sound.PlayLowLatencyAudio(FXSound::A2_6, 1);
    output->Render(block);
  }
  // The total of all 1000 plays and renders, so a single allocation anywhere among them is over
  // the budget.
  bench::Report("sample.play_allocations", static_cast<double>(bench::AllocationCount() - before), "count",
                0);
});

// The sounds' shares of the way to the lobby, and of loading a song.
const bench::Benchmark kSoundLoading(
    "sound_loading", {"sound_loading.default_sounds", "sound_loading.100_samples"}, [] {
      bench::Rig rig;
      const auto cache = rig.runtime.Options().dataDir / "Bundle";
      std::filesystem::create_directories(cache);
      std::filesystem::copy_file(bench::BuildDir() / "content/Linux/sound", cache / "sound");
      std::filesystem::copy_file(bench::BuildDir() / "content/Linux/bundlefileInfo.data",
                                 rig.runtime.Options().dataDir / "bundlefileInfo.data");

      SoundManager& sound = SoundManager::Instance();
      const double defaults = bench::Milliseconds([&] { sound.LoadDefaultSound(); });
      if (!sound.GetAudioClip(FXSound::Default_BGM)) throw std::runtime_error("the sounds did not load");
      const double samples = bench::Milliseconds([&] {
        // Three samples for each pitch: i = 0, 1, 2 share the lowest one, and i = 99 is alone at
        // 33 above it, so no pair comes twice.
        for (int i = 0; i < 100; ++i) sound.LoadFxSound(PitchedSample(kLowestGuitarPitch + i / 3, i % 3));
      });
      bench::Report("sound_loading.default_sounds", defaults, "ms", std::nullopt);
      bench::Report("sound_loading.100_samples", samples, "ms", std::nullopt);
    });

}  // namespace
