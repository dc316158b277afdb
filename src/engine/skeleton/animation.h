#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/tween/easing.h"

namespace engine {

// Everything about one bone and its slot that an animation can change.
struct BonePose {
  enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kAlpha, kRed, kGreen, kBlue, kSprite, kChannelCount };
  // kSprite holds an index into the skeleton's sprites, or this.
  static constexpr float kNoSprite = -1;

  float& operator[](Channel channel) { return values[channel]; }
  float operator[](Channel channel) const { return values[channel]; }

  // Moves `share` of the way to `other`. The sprite changes halfway.
  void BlendTo(const BonePose& other, float share);

  std::array<float, kChannelCount> values = {0, 0, 0, 1, 1, 1, 1, 1, 1, kNoSprite};
};

// The course of one channel of one bone.
struct Timeline {
  struct Key {
    float time = 0;
    float value = 0;
    EaseType ease = EaseType::linear;  // of the way here from the key before
    bool jumps = false;
  };

  float End() const { return delay + keys.back().time; }
  float ValueAt(float time) const;

  std::size_t bone = 0;
  BonePose::Channel channel = BonePose::kX;
  float delay = 0;
  std::vector<Key> keys;  // never empty, in order of time
};

struct SkeletonAnimation {
  // Writes the channels that it has timelines for and leaves the others.
  void Apply(float time, std::span<BonePose> pose) const;

  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
};

}  // namespace engine
