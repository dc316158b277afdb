#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

// Draws the graphics at and below its node as if their canvas's order were `offset` higher. Pieces of many
// rows that share a texture can so follow each other, and be drawn in one call.
class DrawLayer : public DrawModifier {
 public:
  int offset = 0;

  void Modify(DrawState& state) const override {
    if (state.canvas) state.canvas->order += offset;
  }
};

}  // namespace engine
