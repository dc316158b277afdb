/*
 * Turns the inherited draw state into a placement, with the state's alpha multiplied into the
 * tint; without a canvas there is none.
 */
#include "engine/ui/graphic.h"

namespace engine {

std::optional<Placement> Graphic::Place(const DrawState& state) const {
  if (!state.canvas) return std::nullopt;
  return Placement{.outer = *state.canvas,
                   .inner = {.sequence = state.sequence},
                   .tint = tint.WithAlpha(tint.a * state.alpha),
                   .clip = state.clip};
}

}  // namespace engine
