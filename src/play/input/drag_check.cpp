/*
 * Each drag event reports the step since the last one, not since the start; the end sends its own
 * step before the done callback.
 */
#include "play/input/drag_check.h"

namespace Melvo {

void DragCheck::Awake() { _distance *= application::ScreenSize().x / AlongAxis(_defaultResolution); }

void DragCheck::OnDrag(PointerEvent& event) {
  const float step = AlongAxis(event.position - _beginPos);
  _beginPos = event.position;
  _rateCallback(step / _distance);
  _posCallback(step / _canvasDistance);
}

void DragCheck::OnEndDrag(PointerEvent& event) {
  OnDrag(event);
  _dragdoneCallback();
}

}  // namespace Melvo
