#pragma once

#include <cstdint>

#include "engine/graphics/texture.h"

namespace Melvo::TextureExtension {

enum class FilterMode : std::uint8_t { Nearest = 0, Biliner = 1, Average = 2 };

// A resampled copy. Samples beyond the source's edge read that edge; an unknown filter gives a clear picture.
engine::TexturePtr ResizeTexture(const engine::Texture& source, float width, float height, FilterMode filter);

}  // namespace Melvo::TextureExtension
