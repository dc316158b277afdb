/*
 * Hooks layout into the frame's layout phase, fitting canvases before the controllers run, which
 * may depend on their size.
 */
#include "engine/ui/layout_step.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

LayoutStep::LayoutStep() {
  Runtime::Current().On(Phase::Layout).Add([this] {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    for (LayoutController* controller : controllers) controller->Apply();
  });
}

}  // namespace engine
