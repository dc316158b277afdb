#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

// The scenes as they are now, at the screen's size, on any host. Throws when there is no OpenGL.
Bitmap CaptureScreen();

}  // namespace engine
