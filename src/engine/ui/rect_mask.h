#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

// Cuts the graphics at and below its node to the node's rectangle, for the eye and for the pointer. A
// turned mask cuts to its upright bounds.
class RectMask : public DrawModifier {
 public:
  void Modify(DrawState& state) const override {
    const Rect bounds = BoundsOf(state.rect, state.toWorld);
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
  }
};

}  // namespace engine
