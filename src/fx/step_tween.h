#pragma once

#include <variant>

#include "engine/tween/tween.h"
#include "fx/tweener_settings.h"

namespace Melvo {

// Which of a step's two states something starts or ends in.
enum class StepEnd { From, To };

// The tween that changes one target in the way of a step's kind, before any timing or completion is set.
struct StepTween {
  // Does not run when the kind, or this target, has nothing to change.
  static StepTween Make(const TweenerSettings& step, Node& target, StepEnd start, StepEnd end, float seconds);

  // For the next `seconds`, leads from the target's present state into the tween's path.
  void InitBlend(float seconds) const;

  Tween tween;
  Action flip;  // of a toggle: to be run at each completion
  // The state to blend from, for the kinds that blend.
  std::variant<std::monostate, float, Vec3> present;
};

}  // namespace Melvo
