/*
 * Gives world renderers their sort keys, with the group's key as the outer one where there is a
 * group.
 */
#include "engine/graphics/renderer.h"

namespace engine {

std::optional<Placement> Renderer::Place(const DrawState& state) const {
  const SortKey own = state.KeyOf(*this);
  return Placement{.outer = state.group.value_or(own), .inner = own};
}

void SortingGroup::Modify(DrawState& state) const {
  // The walk goes from parent to child, so the first group to set this is the outermost.
  if (!state.group) state.group = state.KeyOf(*this);
}

}  // namespace engine
