#pragma once

namespace engine {

// How a value travels from its start to its end. The numbers are stable: templates and tables may hold them.
enum class EaseType {
  notUsed = 0,
  linear = 1,
  easeOutQuad = 2,
  easeInQuad = 3,
  easeInOutQuad = 4,
  easeInCubic = 5,
  easeOutCubic = 6,
  easeInOutCubic = 7,
  easeInQuart = 8,
  easeOutQuart = 9,
  easeInOutQuart = 10,
  easeInQuint = 11,
  easeOutQuint = 12,
  easeInOutQuint = 13,
  easeInSine = 14,
  easeOutSine = 15,
  easeInOutSine = 16,
  easeInExpo = 17,
  easeOutExpo = 18,
  easeInOutExpo = 19,
  easeInCirc = 20,
  easeOutCirc = 21,
  easeInOutCirc = 22,
  easeInBounce = 23,
  easeOutBounce = 24,
  easeInOutBounce = 25,
  easeInBack = 26,
  easeOutBack = 27,
  easeInOutBack = 28,
  easeInElastic = 29,
  easeOutElastic = 30,
  easeInOutElastic = 31,
  easeSpring = 32,  // overshoots the end and settles on it
  easeShake = 33,   // swings to the end, as far the other way, and back to the start
  punch = 34,       // kicks towards the end and rings out at the start
  // The rest shape nothing themselves and count as linear.
  once = 35,
  clamp = 36,
  pingPong = 37,
  animationCurve = 38,
};

// The share of the way that is covered at `ratio` (0 to 1) of the time.
float Ease(EaseType type, float ratio);

}  // namespace engine
