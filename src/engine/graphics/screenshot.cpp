/*
 * Builds the draw list at the screen's size and has the offscreen device of the Darkroom draw it
 * into memory.
 */
#include "engine/graphics/screenshot.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/scene_drawing.h"

namespace engine {
namespace {

// The device is made together with the Darkroom, so a lack of OpenGL throws while that is
// constructed.
struct Darkroom {
  std::unique_ptr<RenderDevice> device = MakeOffscreenDevice();
};

}  // namespace

Bitmap CaptureScreen() {
  const Int2 size = application::ScreenSize();
  return Service<Darkroom>().device->Capture(BuildDrawList(size.x, size.y));
}

}  // namespace engine
