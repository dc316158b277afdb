#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "content_tool/sounds/pcm.h"

namespace content_tool {

// How a score becomes an effect: its "%%sound" line, which assets/sounds/README.md describes.
struct EffectSettings {
  double seconds = 0;
  double decibels = -20;
  double room = 0;
  bool loop = false;
  bool stereo = false;
};

// Throws when the line is missing or holds something unknown.
EffectSettings ReadEffectSettings(std::string_view abc);

Pcm RenderEffect(std::span<const std::uint8_t> midi, const EffectSettings& settings);

}  // namespace content_tool
