#pragma once

#include <deque>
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

  // A click may bring a control to the place where its finger was, as a price gives way to a play button. A
  // finger that comes down this soon after a click, in seconds of real time, presses only what lay at that
  // point and could be used when the click came; so the second tap of a hasty double tap does not carry
  // into what the first one revealed. Any deliberate tap comes later.
  static constexpr double kRevealGuard = 0.25;

  EventSystem();

  // Whether a finger that came down at this screen point now would press `handler`, the node there that
  // handles presses.
  bool TakesPress(Vec2 point, const Node& handler) const;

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
  void RememberScreen();
  const Graphic* StayingAt(Vec2 point) const;

  // What lay where on the screen, as the press handlers saw it, just before a click.
  struct Target {
    Ref<Graphic> graphic;  // for its hit filters
    Rect bounds;           // on the screen
    Affine fromScreen;
    Rect localRect;
    Ref<Node> handler;
    Vec2 handlerPivot{0};  // on the screen
    bool usable = true;    // no control, or an interactable one
  };
  struct Screen {
    double time = 0;
    std::vector<Target> targets;  // front to back
  };
  static const Target* TargetAt(const Screen& screen, Vec2 point);

  // Each on the heap: handlers keep Refs to them.
  std::vector<std::unique_ptr<Pointer>> pointers_;
  // Kept only so that a touch allocates nothing.
  std::vector<VisibleGraphic> graphics_;
  // Of the clicks within the guard time, oldest first.
  std::deque<Screen> clickedScreens_;
};

}  // namespace engine
