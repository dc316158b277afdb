#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

// Fades the graphics at and below its node as one, and can put them out of the pointer's reach.
class CanvasGroup : public DrawModifier {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Modify(DrawState& state) const override {
    state.alpha *= alpha;
    state.interactable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
  }
};

}  // namespace engine
