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

  // Draws the list in the middle of the window's back buffer, pixel for pixel, with black around it. The list
  // is no longer needed when this returns; swapping the buffers shows it.
  virtual void Submit(const DrawList& list) = 0;
  // Draws the list into memory.
  virtual Bitmap Capture(const DrawList& list) = 0;
};

// Both throw std::runtime_error when there is no OpenGL. The window must outlive its device.
std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Window* window);
// Needs no display.
std::unique_ptr<RenderDevice> MakeOffscreenDevice();

}  // namespace engine
