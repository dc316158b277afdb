#pragma once

#include <vector>

#include "engine/ui/controls/control_event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Toggle;

// Lets at most one of its enabled toggles be on.
class ToggleGroup : public Component {
 public:
  // Whether the one that is on may be switched off.
  bool allowSwitchOff = false;

  // Switches the others off.
  void NotifyToggleOn(const Toggle& toggle);

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> members_;
};

// A control that a click switches on and off.
class Toggle : public Selectable {
 public:
  // Set before the toggle is enabled.
  Ref<ToggleGroup> group;
  // Active while it is on, and while it is off. Both are optional.
  Ref<Node> onMark;
  Ref<Node> offMark;
  ControlEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // The one that is on in a group stays on when told to go off, unless the group allows it; it then reports
  // that it is on once more.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on) { Change(on); }

  std::vector<Binding> Bindings() const override { return onValueChanged.Bindings(); }
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Change(bool on);
  bool IsHeldOnByGroup() const;
  void ShowMarks();

  bool isOn_ = false;
};

}  // namespace engine
