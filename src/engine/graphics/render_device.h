#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

struct SDL_Window;

namespace engine {

class DrawList;

// Turns draw lists into pictures.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Shows the list in the middle of the window, pixel for pixel, with black around it.
  virtual void Present(const DrawList& list) = 0;
  // Draws the list into memory.
  virtual Bitmap Capture(const DrawList& list) = 0;
};

// Both throw std::runtime_error when there is no OpenGL. The window must outlive its device.
std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Window* window, bool waitForVerticalBlank = true);
// Needs no display.
std::unique_ptr<RenderDevice> MakeOffscreenDevice();

}  // namespace engine
