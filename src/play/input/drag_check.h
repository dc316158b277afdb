#pragma once

#include "app/common_behaviour.h"
#include "engine/ui/controls/pointer_event.h"

namespace Melvo {

// Measures a drag along one axis, step by step.
class DragCheck : public CommonBehaviour, public DragHandler {
 public:
  enum class DragEvent { Horizontal = 0, Vertical = 1 };

  DragEvent _checkEvent = DragEvent::Horizontal;
  float _distance = 100;  // scaled to the screen when it wakes
  float _canvasDistance = 100;
  Vec2 _defaultResolution{720, 1280};
  // Each step, as a share of `_distance` and of `_canvasDistance`.
  Callback<void(float)> _rateCallback;
  Callback<void(float)> _posCallback;
  Action _dragdoneCallback;

  void OnBeginDrag(PointerEvent& event) override { _beginPos = event.position; }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 private:
  void Awake() override;
  float AlongAxis(Vec2 v) const { return _checkEvent == DragEvent::Horizontal ? v.x : v.y; }

  Vec2 _beginPos{0};
};

}  // namespace Melvo
