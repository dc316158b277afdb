#pragma once

#include "app/prelude.h"
#include "engine/ui/controls/selectable.h"

namespace Melvo::UI {

// The wait that turns a press of a button or toggle into a long click, in place of a click.
class LongClick {
 public:
  // Does nothing for a control that is not interactable.
  void Begin(Selectable& control, PointerEvent& event, float duration, Action onLongClick);
  void Stop() { std::exchange(task_, {}).Stop(); }

 private:
  TaskHandle task_;
};

}  // namespace Melvo::UI
