#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A value over time: cubic pieces between keys, which are sorted by time.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };
  enum class Wrap { Clamp, Loop, PingPong };

  std::vector<Key> keys;
  Wrap wrap = Wrap::Clamp;  // beyond the keys

  // Straight lines through (time, value) points.
  static Curve Linear(std::initializer_list<Vec2> points);
  // Through (time, value) points, coming to rest at each.
  static Curve Eased(std::initializer_list<Vec2> points);

  // 0 without keys.
  float Evaluate(float time) const;
};

// A colour over 0 to 1, with separate keys, sorted by time, for hue and for alpha.
struct Gradient {
  struct ColorKey {
    Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;  // without any, the colour keys' own alpha holds

  Color Evaluate(float time) const;
};

}  // namespace engine
