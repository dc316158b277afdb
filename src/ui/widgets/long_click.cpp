/*
 * Waits out the duration, then runs the action if the press still belongs to the control and the
 * control is active.
 */
#include "ui/widgets/long_click.h"

#include "app/waits.h"

namespace Melvo::UI {
namespace {

Task AwaitLongClick(Ref<Selectable> control, Ref<PointerEvent> event, float duration, Action onLongClick) {
  co_await WaitSecond::Get(duration);
  if (event->pressed != &control->GetNode() || !control->IsActiveAndEnabled()) co_return;
  event->pressed = nullptr;
  // Named by its class to pass over the override of a button or toggle, whose Stop would end this
  // very task before the action runs.
  control->Selectable::OnPointerUp(*event);
  onLongClick();
}

}  // namespace

void LongClick::Begin(Selectable& control, PointerEvent& event, float duration, Action onLongClick) {
  Stop();
  if (!control.IsInteractable()) return;
  task_ = control.StartTask(AwaitLongClick(control, event, duration, std::move(onLongClick)));
}

}  // namespace Melvo::UI
