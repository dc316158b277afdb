#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
  // Stays the same from contact to release, and is not given to another contact before that release is seen.
  int finger = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
  // Set by a listener of Input::touchArrived that has acted on the touch. The Began entry of the next frame
  // carries the mark, so that the listener can pass over it there.
  bool handledOnArrival = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace engine
