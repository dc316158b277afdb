/*
 * Evaluates curves and colour gradients from sorted keys. SpanAt finds the two keys around a time,
 * and the callers blend between them; a curve first folds the time into its range with Wrapped.
 */
#include "engine/core/curve.h"

namespace engine {
namespace {

template <class Key>
struct Span {
  const Key& from;
  const Key& to;
  float t;
};

// The keys on either side of `time`; the first or last key twice when it lies outside them.
template <class Key>
Span<Key> SpanAt(const std::vector<Key>& keys, float time) {
  // The first key later than `time`. Of several keys at the same time, the last becomes `from`,
  // which makes a jump possible. `keys` must not be empty.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& from = next == keys.begin() ? *next : *(next - 1);
  const Key& to = next == keys.end() ? from : *next;
  return {from, to, InverseLerp(from.time, to.time, time)};
}

float Wrapped(float time, float start, float length, Curve::Wrap wrap) {
  if (wrap == Curve::Wrap::Clamp || length <= 0) return time;
  const float period = wrap == Curve::Wrap::Loop ? length : 2 * length;
  // With a start of 0 and a length of 2, PingPong turns 3 into 1, and Loop turns -0.5 into 1.5.
  const float phase = glm::mod(time - start, period);
  return start + (phase <= length ? phase : period - phase);
}

}  // namespace

Curve Curve::Eased(std::initializer_list<Vec2> points) {
  Curve curve;
  for (const Vec2 point : points) curve.keys.push_back({point.x, point.y});
  return curve;
}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
  Curve curve = Eased(points);
  for (std::size_t i = 1; i < curve.keys.size(); ++i) {
    Key& from = curve.keys[i - 1];
    Key& to = curve.keys[i];
    // Keys at the same time keep their zero slopes, which avoids a division by zero.
    if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const auto [from, to, t] = SpanAt(keys, Wrapped(time, start, keys.back().time - start, wrap));
  const float length = to.time - from.time;
  const float rest = 1 - t;
  // A cubic Hermite piece; slopes are per second, hence the factor `length`. From 0 to 1 with flat
  // slopes, t = 0.25 gives 0.15625.
  return rest * rest * ((1 + 2 * t) * from.value + t * length * from.outSlope) +
         t * t * ((1 + 2 * rest) * to.value - rest * length * to.inSlope);
}

Color Gradient::Evaluate(float time) const {
  Color color;
  if (!colorKeys.empty()) {
    const auto [from, to, t] = SpanAt(colorKeys, time);
    color = Lerp(from.color, to.color, t);
  }
  if (!alphaKeys.empty()) {
    const auto [from, to, t] = SpanAt(alphaKeys, time);
    color.a = Lerp(from.alpha, to.alpha, t);
  }
  return color;
}

}  // namespace engine
