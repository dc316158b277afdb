/*
 * Samples keyed timelines into bone poses and blends one pose into another.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BonePose::BlendTo(const BonePose& other, float share) {
  // Relies on kSprite being the last channel: it holds an index, which cannot be mixed.
  for (int channel = 0; channel < kSprite; ++channel) {
    values[channel] += (other.values[channel] - values[channel]) * share;
  }
  if (share >= 0.5f) values[kSprite] = other.values[kSprite];
}

float Timeline::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // The first key later than `time`, so the division below never meets a zero span.
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || next->jumps) return last.value;
  const float ratio = (time - last.time) / (next->time - last.time);
  return last.value + (next->value - last.value) * Ease(next->ease, ratio);
}

void SkeletonAnimation::Apply(float time, std::span<BonePose> pose) const {
  for (const Timeline& timeline : timelines) {
    float local = time - timeline.delay;
    const bool wraps = timeline.End() > duration && duration > 0;
    // The tail past the end plays at the start: with duration 2, -0.3 becomes 1.7.
    if (wraps && local < 0) local = duration + std::fmod(local, duration);
    pose[timeline.bone][timeline.channel] = timeline.ValueAt(local);
  }
}

}  // namespace engine
