/*
 * Measures and shapes sound in place, on interleaved samples. The methods compute positions in
 * whole frames and then multiply by the channels, so that left and right never change places and
 * both get the same gain. Levels are relative to the sound's own peak until SetLoudness fixes the
 * final one, which is why callers do that last.
 */
#include "content_tool/sounds/pcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace content_tool {
namespace {

// Leaves room for the overshoot of lossy encoding.
constexpr float kHighestPeak = 0.89f;

// The attack is where the sound first reaches this share of its peak; a little is kept before it, faded in.
constexpr float kOnsetLevel = 0.1f;
constexpr std::size_t kLeadInFrames = FramesIn(0.0005);

}  // namespace

float Pcm::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Slides a window over the squares, adding the newest and dropping the oldest. A sound shorter
// than the window counts as if silence followed: a steady 0.1 seconds measured over 0.2 gives
// about 0.71 of its level.
float Pcm::Loudness(double seconds) const {
  const std::size_t window = FramesIn(seconds) * channels;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

void Pcm::Add(const Pcm& other, double atSeconds, float gain) {
  const std::size_t start = FramesIn(atSeconds) * channels;
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Pcm::MakeMono() {
  const std::size_t frames = Frames();
  for (std::size_t i = 0; i < frames; ++i) {
    // Writing in place works because the target never runs ahead of the samples still to be read.
    // With one channel both terms are the same sample, and nothing changes.
    samples[i] = (samples[i * channels] + samples[i * channels + channels - 1]) / 2;
  }
  samples.resize(frames);
  channels = 1;
}

void Pcm::SetLoudness(float loudness, double seconds) {
  const float peak = Peak();
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // The smaller gain wins. For a peak of 0.5 and a loudness of 0.1, a wish for 0.4 asks for a gain
  // of 4, but the peak allows just 1.78.
  const float gain = std::min(loudness / Loudness(seconds), kHighestPeak / peak);
  for (float& sample : samples) sample *= gain;
}

void Pcm::TrimOnset() {
  const float level = Peak() * kOnsetLevel;
  const auto attack = std::ranges::find_if(samples, [level](float s) { return std::abs(s) >= level; });
  const std::size_t attackFrame = (attack - samples.begin()) / channels;
  const std::size_t leadIn = std::min(attackFrame, kLeadInFrames);
  samples.erase(samples.begin(), samples.begin() + (attackFrame - leadIn) * channels);
  // The ramp starts at exactly 0, so the cut makes no click. If the attack is in the first frame,
  // there is no lead-in and the loop does not run.
  for (std::size_t i = 0; i < leadIn * channels; ++i) samples[i] *= static_cast<float>(i / channels) / leadIn;
}

void Pcm::FadeOut(double seconds) {
  const std::size_t frames = std::min(Frames(), FramesIn(seconds));
  // Runs backwards from the last frame, whose factor is 0, along half a cosine: 0.5 midway and
  // close to 1 where the fade begins. A fade longer than the sound covers all of it.
  for (std::size_t i = 0; i < frames * channels; ++i) {
    const float fromEnd = static_cast<float>(i / channels) / frames;
    samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(fromEnd * std::numbers::pi_v<float>);
  }
}

void Pcm::Damp(double seconds) {
  const auto frames = static_cast<float>(FramesIn(seconds));
  // The first division is between integers, which gives the channels of a frame the same factor:
  // about 0.37 after the given time and 0.14 after twice that.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= std::exp(-(i / channels / frames));
}

void Pcm::WrapAround(double seconds) {
  const std::size_t length = FramesIn(seconds) * channels;
  // The remainder lets a tail that is longer than the loop go round more than once.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace content_tool
