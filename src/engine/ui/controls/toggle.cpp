/*
 * Switches a toggle on and off and keeps its group in step. SetOn, SetOnWithoutNotify and OnEnable
 * all pass through Change, which settles the state, updates the marks and has the group switch the
 * others off.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/core/node.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  // A listener may enable or disable members.
  for (const Ref<Toggle>& member : std::vector(members_)) {
    if (member && member != &toggle) member->SetOn(false);
  }
}

void Toggle::SetOn(bool on) {
  if (isOn_ == on) return;
  Change(on);
  onValueChanged(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::OnEnable() {
  if (group) group->members_.emplace_back(this);
  Change(isOn_);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group) std::erase(group->members_, this);
}

void Toggle::Change(bool on) {
  // The state is stored before the group is told, because the other members may go off only once
  // they find another member on.
  isOn_ = on || (isOn_ && IsHeldOnByGroup());
  ShowMarks();
  if (isOn_ && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

bool Toggle::IsHeldOnByGroup() const {
  if (!group || group->allowSwitchOff || !IsActiveAndEnabled()) return false;
  return std::ranges::none_of(group->members_,
                              [this](const Ref<Toggle>& member) { return member != this && member->isOn_; });
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn_);
  if (offMark) offMark->SetActive(!isOn_);
}

}  // namespace engine
