/*
 * Passes a component's requests on to the runtime's life cycle and scheduler, after checking the
 * component's own state.
 */
#include "engine/core/component.h"

#include "engine/core/life_cycle.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without a node, as in the constructor, just the flag is kept.
  if (node_) Runtime::Current().Life().SyncRunning(*this);
}

TaskHandle Component::StartTask(Task task) {
  // A dying component gets an empty handle, without a warning.
  if (dying_) return {};
  if (!node_->IsActiveInHierarchy()) {
    console::Warning("{} cannot start a task: \"{}\" is inactive", TypeName(), node_->name);
    return {};
  }
  return Runtime::Current().Tasks().Start(*this, std::move(task));
}

void Component::StopTasks() {
  if (taskCount_ > 0) Runtime::Current().Tasks().StopAll(*this);
}

void Component::Destroy() { Runtime::Current().Life().DestroyLater(*this); }
void Component::DestroyNow() { Runtime::Current().Life().Destroy(*this); }

}  // namespace engine
