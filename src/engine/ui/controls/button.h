/*
 * Raises onClick for a pointer click while the control is interactable; otherwise the click has no
 * effect here.
 */
#pragma once

#include "engine/ui/controls/control_event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  ControlEvent<> onClick;

  std::vector<Binding> Bindings() const override { return onClick.Bindings(); }

  void OnPointerClick(PointerEvent&) override {
    if (IsInteractable()) onClick();
  }
};

}  // namespace engine
