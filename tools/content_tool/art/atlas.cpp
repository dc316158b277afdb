/*
 * Turns SVGs into atlas pages and an index that tells where each sprite lies. Sizes are read and
 * laid out first, and drawing happens only inside the cache's callback, so an unchanged page costs
 * none.
 */
#include "content_tool/art/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content_tool/art/atlas_layout.h"
#include "content_tool/art/svg_sprite.h"
#include "content_tool/pack/parallel.h"

namespace content_tool {
namespace {

// Each sprite's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
constexpr int kPadding = 2;

// The position is that of the picture itself, inside its padding.
struct PlacedSprite {
  const SvgSprite* sprite;
  int x;
  int y;
};

// Clamping repeats the edges: for a width of 10, x runs from -2 to 11, where -2 and -1 read column
// 0, and 10 and 11 read column 9.
void PasteExtruded(engine::Bitmap& page, const engine::Bitmap& picture, int left, int top) {
  for (int y = -kPadding; y < picture.Height() + kPadding; ++y) {
    for (int x = -kPadding; x < picture.Width() + kPadding; ++x) {
      page.At(left + x, top + y) =
          picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
  }
}

engine::Bytes MakePage(Extent extent, const std::vector<PlacedSprite>& sprites, const Cache& cache) {
  CacheKey key("atlas page 1");
  for (const auto& [sprite, x, y] : sprites) {
    // The page's extent needs no place in the key, as it follows from these positions and sizes.
    key.Add(fmt::format("{} {} {} {}", x, y, sprite->pixelWidth, sprite->pixelHeight)).Add(sprite->svg);
  }
  return cache.Get(key, [&] {
    engine::Bitmap page(extent.width, extent.height);
    // The threads share the page without a lock because the padded rectangles do not overlap.
    ParallelFor(sprites.size(), [&](std::size_t i) {
      PasteExtruded(page, sprites[i].sprite->Draw(cache), sprites[i].x, sprites[i].y);
    });
    return engine::EncodePng(page);
  });
}

}  // namespace

FileSet MakeAtlas(const std::vector<std::filesystem::path>& svgFiles, const Cache& cache) {
  std::vector<SvgSprite> sprites;
  std::vector<Extent> padded;
  for (const auto& file : svgFiles) {
    const SvgSprite& sprite = sprites.emplace_back(SvgSprite::Read(file));
    padded.push_back({sprite.pixelWidth + 2 * kPadding, sprite.pixelHeight + 2 * kPadding});
  }
  const AtlasLayout layout = AtlasLayout::Of(padded);

  nlohmann::json index;
  std::vector<std::vector<PlacedSprite>> onPage(layout.pages.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SvgSprite& sprite = sprites[i];
    const AtlasLayout::Place place = layout.places[i];
    // Pointers into the vector are taken only now that it has stopped growing.
    const PlacedSprite placed{&sprite, place.x + kPadding, place.y + kPadding};
    onPage[place.page].push_back(placed);

    nlohmann::json& entry = index["sprites"][sprite.file.stem().string()];
    // The rect is in page pixels and the size in design pixels: 100 by 40 at a scale of 1.5 has a
    // rect of 150 by 60.
    entry = {{"page", place.page},
             {"rect", {placed.x, placed.y, sprite.pixelWidth, sprite.pixelHeight}},
             {"size", sprite.size}};
    if (sprite.slice) entry["slice"] = *sprite.slice;
  }

  FileSet files;
  for (std::size_t page = 0; page < layout.pages.size(); ++page) {
    const std::string name = fmt::format("atlas-{}.png", page);
    // Pushed in page order, so a sprite's page number is its index here.
    index["pages"].push_back(name);
    files[name] = MakePage(layout.pages[page], onPage[page], cache);
  }
  files["atlas.json"] = engine::ToBytes(index.dump());
  return files;
}

}  // namespace content_tool
