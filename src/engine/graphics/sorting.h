#pragma once

#include <compare>
#include <string_view>

namespace engine {

// The sorting layers. A greater id draws later, whatever the orders are.
inline constexpr int kBackgroundLayer = -1;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kForwardLayer = 1;

// "Background", "Default" or "Forward"; any other name gives the default layer.
constexpr int SortingLayerId(std::string_view name) {
  if (name == "Background") return kBackgroundLayer;
  return name == "Forward" ? kForwardLayer : kDefaultLayer;
}

// What canvases, renderers and sorting groups are ordered by, all in one sort.
struct Sortable {
  int sortingLayer = kDefaultLayer;
  int sortingOrder = 0;
};

// A place in the order of drawing; the greater draws later.
struct SortKey {
  int layer = kDefaultLayer;
  int order = 0;
  float nearness = 0;  // Minus z.
  int sequence = 0;    // Among equals, the order of the scene's tree.

  auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
