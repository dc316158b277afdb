/*
 * Adds sounds, defaults and callbacks to the engine's toggle. Both toggles listen to their own
 * onValueChanged from Awake on: one runs its callback lists, the other shows or hides its frames.
 * On enabling, a CommonToggle without a group takes its default at once and one with a group at
 * the end of the frame, while a tab waits for the end of the frame either way.
 */
#include "ui/widgets/common_toggle.h"

#include "app/common_utility.h"
#include "audio/sound_manager.h"

namespace Melvo::UI {

void SoundingToggle::OnPointerEnter(PointerEvent& event) {
  Toggle::OnPointerEnter(event);
  SoundManagerEntryExtension::Play(hoverSound, hoverSoundVolume);
}

void SoundingToggle::OnPointerClick(PointerEvent& event) {
  Toggle::OnPointerClick(event);
  SoundManagerEntryExtension::Play(clickSound, clickSoundVolume);
}

std::vector<Binding> CommonToggle::Bindings() const {
  std::vector<Binding> bindings = Toggle::Bindings();
  onSelected.ListBindings(bindings);
  onUnselected.ListBindings(bindings);
  return bindings;
}

void CommonToggle::OnPointerDown(PointerEvent& event) {
  Toggle::OnPointerDown(event);
  _longClick.Begin(*this, event, LongClickDuration, [this] { onLongClick.Execute(); });
}

void CommonToggle::OnPointerUp(PointerEvent& event) {
  Toggle::OnPointerUp(event);
  _longClick.Stop();
}

void CommonToggle::Awake() { onValueChanged.Add(this, &CommonToggle::onValueCahanged); }

void CommonToggle::OnEnable() {
  Toggle::OnEnable();
  if (!isOnDefault) return;
  if (group) {
    // By then the rest of the group has joined it.
    CommonUtility::Invoke({this, &CommonToggle::TakeDefaultInGroup}, InvokeDelayType::EndOfFrame);
  } else {
    SetOn(true);
  }
}

void CommonToggle::onValueCahanged(bool isOn) {
  // The flag is down while the callbacks run, so a change that one of them makes to this toggle
  // comes back here and returns at once.
  if (!std::exchange(isSendEvent, false)) return;
  (isOn ? onSelected : onUnselected).Execute();
  isSendEvent = true;
}

void CommonToggle::TakeDefaultInGroup() {
  if (!IsOn()) {
    SetOn(true);
  } else if (group) {
    // Being on already, the toggle has no change to make, so its group is told directly.
    group->NotifyToggleOn(*this);
  }
}

void CommonTabToggle::Awake() {
  onValueChanged.Add(this, &CommonTabToggle::Refresh);
  // Nothing has changed yet, so the frames are matched to the starting state here.
  Refresh(IsOn());
}

void CommonTabToggle::OnEnable() {
  Toggle::OnEnable();
  CommonUtility::Invoke({this, &CommonTabToggle::TakeDefault}, InvokeDelayType::EndOfFrame);
}

void CommonTabToggle::Refresh(bool /*value*/) {
  for (Node* frame : _frames) {
    if (frame) frame->SetActive(IsOn());
  }
}

void CommonTabToggle::TakeDefault() {
  if (isOnDefault) {
    SetOn(true);
  } else if (IsOn() && group) {
    group->NotifyToggleOn(*this);
  }
}

}  // namespace Melvo::UI
