#include "engine/audio/limiter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_format.h"

namespace engine {
namespace {

// The gain's change in one frame: all the way down in 2 ms, all the way back in 0.6 s.
constexpr float kAttackStep = 1 / (0.002f * kAudioSampleRate);
constexpr float kReleaseStep = 1 / (0.6f * kAudioSampleRate);

}  // namespace

void Limiter::Process(std::span<float> stereo) {
  if (gain_ == 1 && std::ranges::all_of(stereo, [](float sample) { return std::abs(sample) <= kCeiling; })) {
    return;
  }

  // Backwards: the most that each frame allows, and a slope that leads down to the peaks after it.
  const std::size_t frames = stereo.size() / kAudioChannels;
  std::array<float, kAudioBlockFrames> allowed;
  std::array<float, kAudioBlockFrames> wanted;
  float slope = 1;
  for (std::size_t i = frames; i-- > 0;) {
    const float peak = std::max({std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1]), kCeiling});
    allowed[i] = kCeiling / peak;
    wanted[i] = slope = std::min(allowed[i], slope + kAttackStep);
  }

  for (std::size_t i = 0; i < frames; ++i) {
    gain_ = std::min(allowed[i], std::clamp(wanted[i], gain_ - kAttackStep, gain_ + kReleaseStep));
    stereo[2 * i] *= gain_;
    stereo[2 * i + 1] *= gain_;
  }
}

}  // namespace engine
