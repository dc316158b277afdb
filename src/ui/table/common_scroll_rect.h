#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "ui/event_delegate_list.h"

namespace Melvo {

// A scroll view that tells code of its drags, after it has dealt with them.
class ReportingScrollRect : public ScrollView {
 public:
  Callback<void(PointerEvent&)> _onBeginDragAction;
  Callback<void(PointerEvent&)> _onDragAction;
  Callback<void(PointerEvent&)> _onEndDragAction;
};

// One that runs its template's callbacks too, ahead of the actions.
class CommonScrollRect : public ReportingScrollRect {
 public:
  EventDelegateList _onBeginDragCallback;
  EventDelegateList _onDragCallback;
  EventDelegateList _onEndDragCallback;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
};

// One for use inside another: a drag across its own direction goes to its ancestors.
class CommonScrollRectEx : public ReportingScrollRect {
 public:
  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 private:
  void TellAncestors(void (DragHandler::*method)(PointerEvent&), PointerEvent& event);

  bool routeToParent = false;
};

}  // namespace Melvo
