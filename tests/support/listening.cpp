/*
 * Makes clips of known level or pitch, renders a mixer's output and measures the samples. Listen
 * does the rendering, and SettledLevel builds on it; Peak and LargestStep take any run of samples.
 */
#include "support/listening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace testing_support {
namespace {

constexpr float kFullScale = 32767;

}  // namespace

std::shared_ptr<engine::AudioClip> LevelClip(float level, double seconds) {
  // Converting to 16 bits drops the fraction: level 0.5 gives 16383. Levels must stay within -1 to
  // 1 to fit.
  std::vector<std::int16_t> samples(std::lround(seconds * engine::kAudioSampleRate), level * kFullScale);
  return std::make_shared<engine::AudioClip>(std::move(samples), 1, engine::kAudioSampleRate);
}

std::shared_ptr<engine::AudioClip> ToneClip(double hertz, float amplitude, double seconds, int sampleRate) {
  std::vector<std::int16_t> samples(std::lround(seconds * sampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        std::lround(amplitude * kFullScale * std::sin(2 * std::numbers::pi * hertz * i / sampleRate));
  }
  return std::make_shared<engine::AudioClip>(std::move(samples), 1, sampleRate);
}

std::vector<float> Listen(engine::Mixer& mixer, double seconds, int channel) {
  std::vector<float> sound(std::lround(seconds * engine::kAudioSampleRate));
  std::vector<float> stereo(sound.size() * engine::kAudioChannels);
  mixer.Output()->Render(stereo);
  // The channels are interleaved: with two of them, frame 3 of channel 1 is at 3 * 2 + 1 = 7.
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = stereo[i * engine::kAudioChannels + channel];
  return sound;
}

// Holds only for fades that end within this hundredth of a second.
float SettledLevel(engine::Mixer& mixer, int channel) { return Listen(mixer, 0.01, channel).back(); }

float Peak(std::span<const float> sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

float LargestStep(std::span<const float> sound) {
  float step = 0;
  // Starts at the second sample, so an empty or single-sample sound gives 0. From 0.2 to -0.3 is a
  // step of 0.5.
  for (std::size_t i = 1; i < sound.size(); ++i) step = std::max(step, std::abs(sound[i] - sound[i - 1]));
  return step;
}

}  // namespace testing_support
