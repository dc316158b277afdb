/*
 * Tracks whether a control is held down and shows it through a tint. The pointer handlers and
 * OnDisable all go through SetPressed, which calls OnPressedChanged only when the state flips, and
 * LateUpdate then picks the tint from the current state.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Selectable::OnPointerEnter(PointerEvent& event) {
  // A press that slid off resumes when the pointer that went down here moves back in; entering
  // without movement changes nothing.
  const bool comesBack = event.pressed == &GetNode() && event.delta != Vec2(0);
  if (comesBack) SetPressed(IsInteractable());
}

void Selectable::OnPointerExit(PointerEvent& event) {
  if (event.pressed == &GetNode()) SetPressed(false);
}

void Selectable::OnPointerDown(PointerEvent&) { SetPressed(IsInteractable()); }
void Selectable::OnPointerUp(PointerEvent&) { SetPressed(false); }
void Selectable::OnDisable() { SetPressed(false); }

void Selectable::LateUpdate() {
  if (!targetGraphic) targetGraphic = GetNode().Get<Graphic>();
  if (targetGraphic) targetGraphic->tint = !interactable ? disabledTint : pressed_ ? pressedTint : kWhite;
}

void Selectable::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) OnPressedChanged();
}

}  // namespace engine
