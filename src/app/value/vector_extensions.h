/*
 * Small helpers that work out a new vector, a single number or a rotation from a vector. Arguments
 * come by value or as const, so a call has no effect except through its result. Most are one
 * expression, and the short names X, Y and Z simply forward to the setters.
 */
#pragma once

#include <glm/fwd.hpp>
#include <span>
#include <vector>

#include "engine/core/math.h"

// Changed copies of a vector. None of these touches its argument.
namespace Melvo::VectorExtensions {

using engine::Vec2;
using engine::Vec3;

[[nodiscard]] inline Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
[[nodiscard]] inline Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
[[nodiscard]] inline Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
// Both components get the same number; the vector gives only its z.
[[nodiscard]] inline Vec3 SetXY(Vec3 v, float both) { return {both, both, v.z}; }
[[nodiscard]] inline Vec3 SetYZ(Vec3 v, float both) { return {v.x, both, both}; }
[[nodiscard]] inline Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
[[nodiscard]] inline Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
// Nothing of the old vector is left, since x and y are all it has.
[[nodiscard]] inline Vec2 SetXY(Vec2, float both) { return Vec2(both); }
[[nodiscard]] inline Vec3 X(Vec3 v, float x) { return SetX(v, x); }
[[nodiscard]] inline Vec3 Y(Vec3 v, float y) { return SetY(v, y); }
[[nodiscard]] inline Vec3 Z(Vec3 v, float z) { return SetZ(v, z); }

[[nodiscard]] inline Vec3 ResetX(Vec3 v) { return SetX(v, 0); }
[[nodiscard]] inline Vec3 ResetY(Vec3 v) { return SetY(v, 0); }
[[nodiscard]] inline Vec3 ResetZ(Vec3 v) { return SetZ(v, 0); }
// Keeps only the height y, unlike ResetY, which clears it.
[[nodiscard]] inline Vec3 ResetZX(Vec3 v) { return {0, v.y, 0}; }
// The argument's value is ignored, here and in One.
[[nodiscard]] inline Vec3 Zero(Vec3) { return Vec3(0); }
[[nodiscard]] inline Vec3 One(Vec3) { return Vec3(1); }

// Components smaller than 1e-3, 1e-4 or 1e-5 become 0.
[[nodiscard]] Vec3 ZEROe3(Vec3 v);
// The limits differ in what they keep: 0.0005 becomes 0 in ZEROe3 but survives here.
[[nodiscard]] Vec3 ZEROe4(Vec3 v);
[[nodiscard]] Vec3 ZEROe5(Vec3 v);

// The factor 1 leaves the other two components as they are.
[[nodiscard]] inline Vec3 MultiX(Vec3 v, float factor) { return v * Vec3(factor, 1, 1); }
[[nodiscard]] inline Vec3 MultiY(Vec3 v, float factor) { return v * Vec3(1, factor, 1); }
[[nodiscard]] inline Vec3 MultiZ(Vec3 v, float factor) { return v * Vec3(1, 1, factor); }
[[nodiscard]] inline Vec3 MultiYZ(Vec3 v, float factor) { return v * Vec3(1, factor, factor); }
[[nodiscard]] inline Vec3 Multiply(Vec3 v, Vec3 other) { return v * other; }
// Works component by component, so a zero in `other` gives an infinity or NaN there under IEEE
// arithmetic.
[[nodiscard]] inline Vec3 Divide(Vec3 v, Vec3 other) { return v / other; }
// Moves all the vectors by the same offset and keeps their order; an empty span gives an empty
// list.
[[nodiscard]] std::vector<Vec3> Add(std::span<const Vec3> vectors, Vec3 offset);

// Compares with the sign, not by size: (-5, 1, 2) gives 2.
inline float MaxValue(Vec3 v) { return std::max({v.x, v.y, v.z}); }
inline float MinValue(Vec3 v) { return std::min({v.x, v.y, v.z}); }
inline float Average(Vec3 v) { return (v.x + v.y + v.z) * (1.0f / 3); }

// Drops z, so going there and back through ToVector3 flattens the vector onto z = 0.
inline Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
inline Vec3 ToVector3(Vec2 v) { return {v, 0}; }
// The rotation that turns +z along `forward` and keeps +y as upright as it can; none for a zero vector.
glm::quat ToQuaternion(Vec3 forward);
// Only reorders four finished quaternion components. It neither treats them as a direction nor
// normalises them.
glm::quat ToQuaternion(const glm::vec4& xyzw);

}  // namespace Melvo::VectorExtensions
