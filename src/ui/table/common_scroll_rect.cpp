/*
 * Reports drags to callbacks once the scroll view has handled them, and lets a nested view hand a
 * drag on to its ancestors. The nested view picks the receiver when the drag begins and keeps to
 * it until the drag ends.
 */
#include "ui/table/common_scroll_rect.h"

#include "engine/ui/controls/hit_test.h"

namespace Melvo {

void CommonScrollRect::OnBeginDrag(PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  _onBeginDragCallback.Execute();
  _onBeginDragAction(event);
}

void CommonScrollRect::OnDrag(PointerEvent& event) {
  ScrollView::OnDrag(event);
  _onDragCallback.Execute();
  _onDragAction(event);
}

void CommonScrollRect::OnEndDrag(PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  _onEndDragCallback.Execute();
  _onEndDragAction(event);
}

void CommonScrollRectEx::OnPotentialDrag(PointerEvent& event) {
  // The direction is not known yet, so the ancestors and this view are both prepared.
  TellAncestors(&DragHandler::OnPotentialDrag, event);
  ScrollView::OnPotentialDrag(event);
}

void CommonScrollRectEx::OnBeginDrag(PointerEvent& event) {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // In a view that scrolls only vertically, a move of (12, 5) goes to the ancestors and one of (5,
  // 12) stays here, as does a tie.
  routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.y > moved.x);
  routeToParent ? TellAncestors(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
  _onBeginDragAction(event);
}

void CommonScrollRectEx::OnDrag(PointerEvent& event) {
  routeToParent ? TellAncestors(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
  _onDragAction(event);
}

void CommonScrollRectEx::OnEndDrag(PointerEvent& event) {
  routeToParent ? TellAncestors(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
  // Reset only after the end was delivered, so that it reaches whoever got the beginning.
  routeToParent = false;
  _onEndDragAction(event);
}

void CommonScrollRectEx::TellAncestors(void (DragHandler::*method)(PointerEvent&), PointerEvent& event) {
  // Starts at the parent, as this view is a drag handler itself and would be called again without
  // end.
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    ForEachHandler<DragHandler>(node, [&](DragHandler& handler) { (handler.*method)(event); });
  }
}

}  // namespace Melvo
