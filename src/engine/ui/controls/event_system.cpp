/*
 * Takes each touch through Press, Move and Release and calls the handlers of the nodes under it. A
 * Pointer carries the state of one finger between the steps, and the handlers get that same
 * object, so what they change in it steers the later events. HitAt and Press collect the visible
 * graphics afresh, so a handler that alters the screen affects the next hit test. A click also
 * leaves a picture of the screen in clickedScreens_, by which TakesPress and StayingAt judge
 * presses until the guard time is over.
 */
#include "engine/ui/controls/event_system.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/hit_test.h"
#include "engine/ui/controls/selectable.h"

namespace engine {
namespace {

template <class Handler>
void Send(Node* node, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
  // A null node reaches no handler, so callers may send to an empty pressed, dragged or hovered.
  ForEachHandler<Handler>(node,
                          [&](Handler& handler) { console::Guarded([&] { (handler.*method)(event); }); });
}

void Hover(PointerEvent& event, Node* node) {
  if (event.hovered == node) return;
  // hovered already holds the new node when the exit handlers run. From null there is only an
  // enter, and to null only an exit.
  Send(std::exchange(event.hovered, node), &PressHandler::OnPointerExit, event);
  Send(node, &PressHandler::OnPointerEnter, event);
}

}  // namespace

EventSystem::EventSystem() { Runtime::Current().On(Phase::Pointer).Add(this, &EventSystem::Step); }

// Every click still within the guard time must agree, so after two quick clicks the node must have
// been usable there before both. A click at 10.0 s is judged at 10.2 s but no longer at 10.25 s.
// The age is tested here as well because a call may come when Step has not yet dropped the old
// screens.
bool EventSystem::TakesPress(Vec2 point, const Node& handler) const {
  const double now = application::RealTime();
  return std::ranges::all_of(clickedScreens_, [&](const Screen& screen) {
    if (now - screen.time >= kRevealGuard) return true;
    const Target* target = TargetAt(screen, point);
    return target && target->handler.Get() == &handler && target->usable;
  });
}

void EventSystem::Step() {
  const double now = application::RealTime();
  // The oldest stands in front, so the loop can stop at the first screen that is young enough.
  while (!clickedScreens_.empty() && now - clickedScreens_.front().time >= kRevealGuard) {
    clickedScreens_.pop_front();
  }
  for (const Touch& touch : Service<Input>().Touches()) {
    Pointer& pointer = PointerOf(touch);
    if (touch.phase == TouchPhase::Began) {
      // Set directly and not through Move, since a reused Pointer still holds the place where its
      // last finger left.
      pointer.position = touch.position;
      Press(pointer);
    } else if (touch.phase != TouchPhase::Cancelled) {
      Move(pointer, touch.position);
    }
    // An ended touch has gone through Move first, so its last position counts. A cancelled one
    // keeps its old position and is released without a click.
    if (touch.IsOver()) Release(pointer, touch.phase == TouchPhase::Ended);
  }
  TurnWheel();
}

EventSystem::Pointer& EventSystem::PointerOf(const Touch& touch) {
  Pointer* spare = nullptr;
  for (const auto& pointer : pointers_) {
    if (!pointer->inUse) {
      spare = pointer.get();
    } else if (pointer->finger == touch.finger) {
      return *pointer;
    }
  }
  // Only after the whole search, since the finger's own Pointer may come later than a free one. It
  // stays the finger's until Release clears inUse.
  if (!spare) spare = pointers_.emplace_back(std::make_unique<Pointer>()).get();
  spare->inUse = true;
  spare->finger = touch.finger;
  return *spare;
}

Graphic* EventSystem::HitAt(Vec2 point, const Graphic* favoured) {
  CollectVisibleGraphics(graphics_);
  return GraphicAt(graphics_, point, favoured);
}

// A click sets its control bouncing up from its pressed scale. Until the guard time is over, a finger that
// comes down where that control stood when the click came still finds it, if it stands there yet.
const Graphic* EventSystem::StayingAt(Vec2 point) const {
  if (clickedScreens_.empty()) return nullptr;
  const Target* target = TargetAt(clickedScreens_.back(), point);
  if (!target || !target->usable) return nullptr;
  const Node* handler = target->handler.Get();
  // Scaling about the pivot leaves the pivot in place, so a bouncing control passes this exact
  // comparison, while one that has moved at all does not.
  if (!handler || LocalToScreen(*handler)(Vec2(0)) != target->handlerPivot) return nullptr;
  return target->graphic.Get();
}

void EventSystem::Press(Pointer& pointer) {
  pointer.pressPosition = pointer.position;
  pointer.delta = Vec2(0);
  pointer.strayed = false;
  CollectVisibleGraphics(graphics_);
  pointer.firstHit = GraphicAt(graphics_, pointer.position, StayingAt(pointer.position));
  pointer.pressed = NodeHandling<PressHandler>(pointer.firstHit);
  // A refused press leaves the drag alone: a list can be dragged right after a click.
  if (pointer.pressed && !TakesPress(pointer.position, *pointer.pressed)) pointer.pressed = nullptr;
  pointer.dragged = NodeHandling<DragHandler>(pointer.firstHit);
  Hover(pointer, pointer.pressed);
  // Before OnPointerDown, because a drag handler may empty pressed here, as ScrollView does when
  // the finger catches a fast list. The next line then reaches nobody.
  Send(pointer.dragged, &DragHandler::OnPotentialDrag, pointer);
  Send(pointer.pressed, &PressHandler::OnPointerDown, pointer);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
  pointer.delta = position - std::exchange(pointer.position, position);
  if (pointer.delta == Vec2(0)) return;
  // Once set, it stays set until the next press, even if the finger comes back. With a threshold
  // of 10, going from (100, 100) to (106, 108) is a distance of 10 and is enough.
  pointer.strayed |= glm::distance(position, pointer.pressPosition) >= static_cast<float>(dragThreshold);
  if (!pointer.strayed) return;

  // Runs once for each drag. A pressed node other than the dragged one gets its OnPointerUp and is
  // forgotten, so the release cannot click it; a node that handles both keeps its press.
  if (pointer.dragged && !std::exchange(pointer.dragging, true)) {
    if (pointer.pressed.Get() != pointer.dragged.Get()) {
      Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    }
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer);
  }
  Send(pointer.dragged, &DragHandler::OnDrag, pointer);
  if (pointer.pressed) Hover(pointer, NodeHandling<PressHandler>(HitAt(position)));
}

void EventSystem::Release(Pointer& pointer, bool lifted) {
  // A control that shrinks under a resting finger is still under it.
  const Graphic* favoured = pointer.strayed ? nullptr : pointer.firstHit.Get();
  // Decided before OnPointerUp runs, so that nothing its handlers move or destroy changes the
  // answer. A handler that empties pressed there still prevents the click, as Send then gets a
  // null node.
  const bool clicks = lifted && pointer.pressed &&
                      pointer.pressed == NodeHandling<PressHandler>(HitAt(pointer.position, favoured));
  Send(pointer.pressed, &PressHandler::OnPointerUp, pointer);
  if (clicks) {
    // Must come before OnPointerClick, whose handlers may replace what is on the screen.
    RememberScreen();
    Send(pointer.pressed, &PressHandler::OnPointerClick, pointer);
  }
  if (pointer.dragging) Send(pointer.dragged, &DragHandler::OnEndDrag, pointer);
  Hover(pointer, nullptr);
  // firstHit and strayed keep their values; Press sets them anew. inUse is cleared after the last
  // handler has run, which frees the Pointer for another finger.
  pointer.pressed = pointer.dragged = nullptr;
  pointer.dragging = pointer.inUse = false;
}

void EventSystem::TurnWheel() {
  const Input::WheelTurn& turn = Service<Input>().Wheel();
  if (turn.notches == Vec2(0)) return;
  ForEachHandler<WheelHandler>(NodeHandling<WheelHandler>(HitAt(turn.position)),
                               [&](WheelHandler& handler) { handler.OnWheel(turn.notches); });
}

// The screen as it is before the click, once the released control has let go of its pressed scale: each
// control where it stays.
void EventSystem::RememberScreen() {
  CollectVisibleGraphics(graphics_);
  Screen& screen = clickedScreens_.emplace_back();
  screen.time = application::RealTime();
  for (const VisibleGraphic& visible : graphics_) {
    const std::optional<Rect> bounds = visible.CatchesPointer() ? visible.ScreenRect() : std::nullopt;
    if (!bounds) continue;
    Node* handler = NodeHandling<PressHandler>(visible.graphic);
    const Selectable* control = handler ? handler->Get<Selectable>() : nullptr;
    // Graphics without a press handler are kept too, with a null handler: they cover what lies
    // behind them, and a press there matches no node.
    screen.targets.push_back({visible.graphic, *bounds, visible.toScreen.Inverse(),
                              visible.graphic->GetNode().LocalRect(), handler,
                              handler ? LocalToScreen(*handler)(Vec2(0)) : Vec2(0),
                              !control || control->IsInteractable()});
  }
}

// As GraphicAt found it then. A graphic that has gone since still covered what lay behind it.
const EventSystem::Target* EventSystem::TargetAt(const Screen& screen, Vec2 point) {
  for (const Target& target : screen.targets) {
    const Vec2 local = target.fromScreen(point);
    // The bounds are upright on the screen, so a turned graphic needs the second test, in its own
    // space.
    if (!target.bounds.Contains(point) || !target.localRect.Contains(local)) continue;
    bool accepted = true;
    if (Graphic* graphic = target.graphic.Get()) {
      ForEachHandler<HitFilter>(&graphic->GetNode(),
                                [&](HitFilter& filter) { accepted &= filter.AcceptsHit(local); });
    }
    if (accepted) return &target;
  }
  return nullptr;
}

}  // namespace engine
