#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that goes to the left of the content (x), and above it (y).
inline Vec2 SpareRoomShare(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
