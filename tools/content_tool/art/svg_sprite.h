#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "content_tool/pack/cache.h"
#include "engine/graphics/bitmap.h"

namespace content_tool {

// One picture of an atlas, as the root element of its file describes it.
struct SvgSprite {
  static SvgSprite Read(const std::filesystem::path& file);

  // Premultiplied, at its size in pixels.
  engine::Bitmap Draw(const Cache& cache) const;

  std::filesystem::path file;
  engine::Bytes svg;
  std::array<float, 2> size{};                // in design pixels
  std::optional<std::array<float, 4>> slice;  // left, top, right, bottom
  int pixelWidth = 0;
  int pixelHeight = 0;
};

}  // namespace content_tool
