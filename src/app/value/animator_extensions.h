#pragma once

#include <string_view>

#include "engine/skeleton/animation_state.h"

namespace Melvo::AnimatorExtensions {

// Whether that track is playing the animation of that name; false for null.
inline bool IsCurrentState(engine::AnimationState* animator, std::size_t layer, std::string_view name) {
  const engine::TrackEntry* current = animator ? animator->Current(layer) : nullptr;
  return current && current->animation && current->animation->name == name;
}

}  // namespace Melvo::AnimatorExtensions
