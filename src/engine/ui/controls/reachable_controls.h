#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/controls/selectable.h"

namespace engine {

// A control that a player could use right now, and a screen point at which a finger would land on it.
struct ReachableControl {
  Ref<Selectable> control;
  Vec2 point{0};
};

// Those that are interactable, on the screen, not wholly covered, and not just revealed by a click (see
// EventSystem::kRevealGuard): from the top down, then from the left.
std::vector<ReachableControl> ReachableControls();
// Only those that run the handler of this label, "Class.Handler".
std::vector<ReachableControl> ReachableControls(std::string_view label);

std::optional<Vec2> ReachablePoint(const Selectable& control);

}  // namespace engine
