#pragma once

#include <cmath>

namespace Melvo::NumberExtensions {

// The angle `to`, or that angle a full turn up or down: whichever is nearest to `from`. In degrees.
inline float closestRot(float from, float to) {
  constexpr float kTurn = 360;
  const float direct = std::abs(to - from);
  const float down = std::abs(to - kTurn - from);
  const float up = std::abs(to + kTurn - from);
  if (direct < down && direct < up) return to;
  return down < up ? to - kTurn : to + kTurn;
}

}  // namespace Melvo::NumberExtensions
