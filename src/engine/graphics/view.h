#pragma once

#include "engine/core/math.h"

namespace engine {

// Layouts and art are made for this picture. UI lengths are its pixels; world units are a hundred of them.
inline constexpr Vec2 kDesignSize{720, 1280};
inline constexpr float kDesignPixelsPerUnit = 100;

// The part of the world that fills the screen. Screen points are pixels from the bottom left.
struct View {
  Vec2 center{0, 0};
  float halfHeight = kDesignSize.y / kDesignPixelsPerUnit / 2;

  // What is seen without a camera: the world's origin, with the whole design area around it.
  static View Default();

  Affine ToScreen(Vec2 screenSize) const;
  // For the screen as it is now.
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;
};

// The least area of the screen's shape that holds the design area, in design pixels.
Vec2 DesignScreenSize();

// The upright rectangle around a transformed one.
Rect BoundsOf(const Rect& rect, const Affine& transform);

}  // namespace engine
