#pragma once

#include <span>

namespace engine {

// Turns a loud mix down just far enough not to clip, and lets a quiet one pass untouched. It looks ahead only
// within the block at hand, so it delays nothing.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97f;

  // At most kAudioBlockFrames frames.
  void Process(std::span<float> stereo);

 private:
  float gain_ = 1;
};

}  // namespace engine
