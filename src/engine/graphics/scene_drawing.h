#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"

namespace engine {

struct DrawItem {
  Drawable* drawable = nullptr;
  Placement placement;
  DrawState state;

  // What its masks leave of a screen of that size.
  Rect ClipOn(Vec2 screenSize) const;
};

// Every drawable that is shown, back to front. Good until the next call of any function here.
std::span<const DrawItem> CollectDrawItems();

// The scenes as they are now, for a picture of that many pixels and of the screen's shape. Good until the
// next call, and allocates nothing once it has seen the scene.
const DrawList& BuildDrawList(int width, int height);

}  // namespace engine
