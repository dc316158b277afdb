/*
 * Runs a component's delayed calls as tasks of its own, so that StopAllTasks also cancels an
 * Invoke that is still waiting.
 */
#include "app/common_behaviour.h"

#include "app/waits.h"

namespace Melvo {

TaskHandle CommonBehaviour::Invoke(Action action, float delay) {
  return StartTask(EnumeratorUtility::WaitForSecond(std::move(action), delay));
}

void CommonBehaviour::StopAllTasks() {
  console::Info("Stop All {}", GetNode().name);
  StopTasks();
}

std::string CommonBehaviour::ToString() const { return fmt::format("[{}] {}", TypeName(), GetNode().name); }

}  // namespace Melvo
