#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace content_tool {

struct Extent {
  int width = 0;
  int height = 0;
};

// Where rectangles go on as few and as small pages as is easily done.
struct AtlasLayout {
  struct Place {
    std::size_t page = 0;
    int x = 0;
    int y = 0;
  };

  // Leaves room below 2048 for the rows that the game adds to a page. A bigger rectangle gets a bigger page.
  static constexpr int kPageSide = 2032;

  static AtlasLayout Of(std::span<const Extent> rectangles);

  std::vector<Extent> pages;
  std::vector<Place> places;  // one for each rectangle
};

}  // namespace content_tool
