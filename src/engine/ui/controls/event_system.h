#pragma once

#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/controls/pointer_event.h"
#include "engine/ui/visible_graphics.h"

namespace engine {

// Turns each frame's touches and wheel turns into the events of pointer_event.h: `Service<EventSystem>()`.
class EventSystem : public Object {
 public:
  // How far a finger goes before it drags, in screen pixels.
  int dragThreshold = 10;

  EventSystem();

 private:
  struct Pointer : PointerEvent {
    Ref<Graphic> firstHit;
    bool inUse = false;
    bool strayed = false;  // has been beyond the drag threshold
  };

  void Step();
  Pointer& PointerOf(const Touch& touch);
  Graphic* HitAt(Vec2 point, const Graphic* favoured = nullptr);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer, Vec2 position);
  void Release(Pointer& pointer, bool lifted);
  void TurnWheel();

  // Each on the heap: handlers keep Refs to them.
  std::vector<std::unique_ptr<Pointer>> pointers_;
  // Kept only so that a touch allocates nothing.
  std::vector<VisibleGraphic> graphics_;
};

}  // namespace engine
