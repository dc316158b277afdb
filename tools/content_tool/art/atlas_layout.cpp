#include "content_tool/art/atlas_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace content_tool {
namespace {

// What the gaps between rectangles are expected to add to their area.
constexpr double kExpectedWaste = 1.2;

struct Gap {
  AtlasLayout::Place place;
  Extent extent;
};

// Wide enough to make the page about square.
int PageWidth(std::span<const Extent> rectangles) {
  double area = 0;
  int widest = 0;
  for (const Extent& rectangle : rectangles) {
    area += static_cast<double>(rectangle.width) * rectangle.height;
    widest = std::max(widest, rectangle.width);
  }
  return std::max(widest,
                  std::min(static_cast<int>(std::sqrt(area * kExpectedWaste)), AtlasLayout::kPageSide));
}

}  // namespace

// Tallest first, each into the first gap that holds it, which is cut into what is left beside and below.
AtlasLayout AtlasLayout::Of(std::span<const Extent> rectangles) {
  std::vector<std::size_t> order(rectangles.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return rectangles[i].height; });

  AtlasLayout layout{.places = std::vector<Place>(rectangles.size())};
  const int pageWidth = PageWidth(rectangles);
  std::vector<Gap> gaps;
  for (const std::size_t index : order) {
    const auto [width, height] = rectangles[index];
    auto gap = std::ranges::find_if(
        gaps, [&](const Gap& free) { return free.extent.width >= width && free.extent.height >= height; });
    if (gap == gaps.end()) {
      gap = gaps.insert(gap, {{.page = layout.pages.size()}, {pageWidth, std::max(kPageSide, height)}});
      layout.pages.emplace_back();
    }

    const auto [at, room] = *gap;
    layout.places[index] = at;
    Extent& page = layout.pages[at.page];
    page = {std::max(page.width, at.x + width), std::max(page.height, at.y + height)};

    *gap = {{at.page, at.x + width, at.y}, {room.width - width, height}};
    gaps.push_back({{at.page, at.x, at.y + height}, {room.width, room.height - height}});
    std::ranges::stable_sort(gaps, {},
                             [](const Gap& free) { return std::tuple(free.place.page, free.place.y); });
  }
  return layout;
}

}  // namespace content_tool
