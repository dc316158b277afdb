#pragma once

#include <vector>

#include "engine/core/binding.h"
#include "engine/ui/controls/pointer_event.h"

namespace engine {

class Graphic;

// The base of the controls that are pressed. A graphic on its node, or below it, must catch the pointer.
class Selectable : public Component, public PressHandler {
 public:
  bool interactable = true;
  // Takes the two tints. Unset: the graphic on the control's own node.
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint{0.8f, 0.8f, 0.8f, 0.6f};

  // `interactable`, unless a canvas group forbids it.
  bool IsInteractable() const;
  // While the finger that came down on it is over it.
  bool IsPressed() const { return pressed_; }

  // The named handlers that using this control can run.
  virtual std::vector<Binding> Bindings() const { return {}; }

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  virtual void OnPressedChanged() {}

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace engine
