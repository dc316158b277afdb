#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

// One finger on the user interface, from contact to release. Positions are screen pixels from the bottom
// left.
struct PointerEvent : Object {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // since the frame before
  // Emptying it makes the release do nothing: no pointer-up and no click.
  Ref<Node> pressed;
  Ref<Node> dragged;
  Ref<Node> hovered;
  bool dragging = false;
};

// A component takes part in pointer events by implementing these interfaces. An event starts at the
// front-most graphic under the finger, and goes to the nearest node from there upwards that has an enabled
// handler of its kind.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  // The finger was lifted or cancelled, or has begun to drag something else.
  virtual void OnPointerUp(PointerEvent&) {}
  // After OnPointerUp, when the finger was lifted over the node that it pressed.
  virtual void OnPointerClick(PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // A finger has come down, and nothing has been told of the press yet.
  virtual void OnPotentialDrag(PointerEvent&) {}
  // It has gone further than the drag threshold.
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(Vec2 notches) = 0;
};

// Narrows where the graphic on the same node can be hit.
class HitFilter {
 public:
  virtual ~HitFilter() = default;
  // `localPoint` is in the node's own space, with the pivot at its origin.
  virtual bool AcceptsHit(Vec2 localPoint) = 0;
};

}  // namespace engine
