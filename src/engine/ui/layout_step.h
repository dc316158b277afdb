#pragma once

#include <vector>

namespace engine {

class Canvas;
class LayoutController;

// The service that lays out every frame: it fits the canvases, then applies the layout groups and size
// fitters. Each of those is listed here while it is enabled.
struct LayoutStep {
  LayoutStep();

  std::vector<Canvas*> canvases;
  std::vector<LayoutController*> controllers;
};

}  // namespace engine
