/*
 * Builds a new colour from the given components and those kept from the old one. The colour comes
 * in by value, so the caller's own stays as it was.
 */
#pragma once

#include "engine/core/math.h"

// Changed copies of a colour.
namespace Melvo::ColorExtension {

using engine::Color;

[[nodiscard]] constexpr Color SetR(Color c, float r) { return {r, c.g, c.b, c.a}; }
[[nodiscard]] constexpr Color SetG(Color c, float g) { return {c.r, g, c.b, c.a}; }
[[nodiscard]] constexpr Color SetB(Color c, float b) { return {c.r, c.g, b, c.a}; }
[[nodiscard]] constexpr Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
[[nodiscard]] constexpr Color SetRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
// Takes nothing from the old colour, whereas SetRGB keeps its alpha.
[[nodiscard]] constexpr Color SetRGBWithAlpha1(Color, float r, float g, float b) { return {r, g, b, 1}; }
[[nodiscard]] constexpr Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }

}  // namespace Melvo::ColorExtension
