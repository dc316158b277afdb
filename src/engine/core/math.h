/*
 * Supplies arithmetic for interpolation, colours and plane geometry as plain values with no shared
 * state. Rect is a box held by its two corners, and an inverted one stands for an empty area.
 * Affine chains nested spaces: a parent's transformation times its child's maps child points
 * straight to the outer space, and Inverse leads back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Goes past the ends when `t` leaves 0 to 1: from 10 to 20, a `t` of 1.5 gives 25, where Lerp
// stops at 20.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between `from` and `to`, from 0 to 1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
  // A falling range works too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75. The equality
  // test keeps the division from meeting zero.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Straight (not premultiplied) alpha, every channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0. Bits above the lowest 24
    // are ignored.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  // These operators work on alpha as on the other channels and do not clamp, so kWhite + kWhite
  // has 2 in every channel.
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The lower edges belong to the rectangle and the upper ones do not, so a point on the border of
  // two adjoining rectangles lies in just one.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Rectangles that do not meet give an inverted result: 0 to 2 and 5 to 6 along x give min 5 and
  // max 2, which IsEmpty reports as empty.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// A transformation of the plane. Depth is only scaled and shifted: it orders things and is never drawn.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec3 origin{0};
  float depthScale = 1;

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 p) const { return Direction(p) + Vec2(origin); }
  Vec3 operator()(Vec3 p) const { return {(*this)(Vec2(p)), origin.z + p.z * depthScale}; }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    // The axes are directions and must not pick up this origin; the inner origin is a point and
    // does. In depth, an origin of 1 and a scale of 2 put an inner origin of 3 at 1 + 3 * 2 = 7.
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin),
            depthScale * inner.depthScale};
  }

  // A transformation that flattens the plane has no inverse; the answer then maps everything to zero.
  Affine Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * k, Vec2(-yAxis.x, xAxis.x) * k, Vec3(0),
                   depthScale == 0 ? 0 : 1 / depthScale};
    // `inverse` still has a zero origin here, so it only turns and scales. With a scale of 2 and
    // an origin at x = 6, this gives -3, and the point 10 goes back to 10 * 0.5 - 3 = 2.
    inverse.origin = -inverse(origin);
    return inverse;
  }
};

}  // namespace engine
