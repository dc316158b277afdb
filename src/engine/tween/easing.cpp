/*
 * Turns a share of time into a share of the way by a named curve. Ease picks a shape function and
 * either calls it as it is or passes it to Out or InOut, which mirror it. The mirrored forms rely
 * on a shape giving 0 at 0 and 1 at 1. Spring and punch share a fading swing instead, and types
 * without a curve return the ratio unchanged.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;

// Each family is written once, as its "in" form; the other two forms are mirror images of that.
using Shape = float (*)(float);

// Runs the shape backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
// The end is given exactly, as the cosine of a rounded quarter turn is not quite 0.
float Sine(float t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
// The power alone would start at 2^-10, about 0.001, and not at 0.
float Expo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
// The fmax keeps the root from a negative number when t is slightly over 1.
float Circ(float t) { return 1 - std::sqrt(std::fmax(0.f, 1 - t * t)); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  // Dips below 0 before it rises: at 0.5 it is about -0.088.
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  // The cosine is 1 at the end, whatever the period. At 0.85, half a period earlier, it is -1, and
  // the value is about -0.35.
  return Expo(t) * std::cos((t - 1) * kTurn / kPeriod);
}

// Three hops and a last rise, each a parabola twice as wide as the one before.
float Bounce(float t) {
  constexpr float kWidth = 2.75f;
  const float x = t * kWidth;
  float start = 0;
  float half = 0.125f;
  // Finds the parabola that x falls in. At t = 0.5, x is 1.375, so the loop stops at start 0.75
  // and half 0.5, and the height is 0.25 - 0.125 * 0.125, about 0.234. The last parabola has half
  // = 1 and its top at x = 2.75, where the value is 1.
  while (half < 1 && x >= start + 2 * half) {
    start += 2 * half;
    half *= 2;
  }
  return Quad(half) - Quad(x - start - half);
}

// A swing that has died away when the time is up.
float Ring(float t, float phase) {
  constexpr float kSwings = 3;
  return Cubic(1 - t) * std::sin(t * kSwings * kTurn + phase);
}

}  // namespace

float Ease(EaseType type, float ratio) {
  using enum EaseType;
  switch (type) {
    case easeInQuad: return Quad(ratio);
    case easeOutQuad: return Out(Quad, ratio);
    case easeInOutQuad: return InOut(Quad, ratio);
    case easeInCubic: return Cubic(ratio);
    case easeOutCubic: return Out(Cubic, ratio);
    case easeInOutCubic: return InOut(Cubic, ratio);
    case easeInQuart: return Quart(ratio);
    case easeOutQuart: return Out(Quart, ratio);
    case easeInOutQuart: return InOut(Quart, ratio);
    case easeInQuint: return Quint(ratio);
    case easeOutQuint: return Out(Quint, ratio);
    case easeInOutQuint: return InOut(Quint, ratio);
    case easeInSine: return Sine(ratio);
    case easeOutSine: return Out(Sine, ratio);
    case easeInOutSine: return InOut(Sine, ratio);
    case easeInExpo: return Expo(ratio);
    case easeOutExpo: return Out(Expo, ratio);
    case easeInOutExpo: return InOut(Expo, ratio);
    case easeInCirc: return Circ(ratio);
    case easeOutCirc: return Out(Circ, ratio);
    case easeInOutCirc: return InOut(Circ, ratio);
    case easeInBounce: return Bounce(ratio);
    case easeOutBounce: return Out(Bounce, ratio);
    case easeInOutBounce: return InOut(Bounce, ratio);
    case easeInBack: return Back(ratio);
    case easeOutBack: return Out(Back, ratio);
    case easeInOutBack: return InOut(Back, ratio);
    case easeInElastic: return Elastic(ratio);
    case easeOutElastic: return Out(Elastic, ratio);
    case easeInOutElastic: return InOut(Elastic, ratio);
    // A quarter turn of phase makes the swing start at 1, so the result starts at 0 and settles on
    // 1.
    case easeSpring: return 1 - Ring(ratio, kPi / 2);
    // A full turn of the sine would end only near 0, so the end is set exactly.
    case easeShake: return ratio >= 1 ? 0 : std::sin(ratio * kTurn);
    case punch: return Ring(ratio, 0);
    default: return ratio;
  }
}

}  // namespace engine
