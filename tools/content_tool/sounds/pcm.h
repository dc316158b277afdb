#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_format.h"

namespace content_tool {

constexpr std::size_t FramesIn(double seconds) {
  return static_cast<std::size_t>(seconds * engine::kAudioSampleRate + 0.5);
}

// Sound on the workbench: interleaved floats at the mixer's rate.
struct Pcm {
  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / channels; }
  float Peak() const;
  // The root mean square of the loudest stretch of that length.
  float Loudness(double seconds) const;

  void SetLength(double seconds) { samples.resize(FramesIn(seconds) * channels); }
  // Adds `other`, which has as many channels, from that time on; grows to hold it.
  void Add(const Pcm& other, double atSeconds, float gain = 1);
  void MakeMono();
  // Scales to that Loudness, or as near as it gets without clipping.
  void SetLoudness(float loudness, double seconds);
  // Cuts what comes before the attack.
  void TrimOnset();
  void FadeOut(double seconds);
  // Lets the sound die away, by a factor of e in that time.
  void Damp(double seconds);
  // Lays what rings on after `seconds` over the beginning, so that the sound loops without a seam.
  void WrapAround(double seconds);
};

}  // namespace content_tool
