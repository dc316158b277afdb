/*
 * Blocks input while waits are pending, by counting them. Lock raises the count and starts a task
 * that watches the condition and the caller; when that task ends it lowers the count, and at zero
 * the block unlocks. A time-out or a direct Unlock skips the count and ends all waits together.
 */
#include "ui/dialogs/loading_block.h"

namespace Melvo {
namespace {

void LogFailure(std::string_view why) {
  console::Error("[UILock.ConditionCheck Error] Condition Check Exception Message : {}", why);
}

Task UntilAllHold(LoadingConditions conditions) {
  // An empty callback counts as true, and so does an empty list.
  while (!std::ranges::all_of(conditions, [](const auto& holds) { return !holds || holds(); }))
    co_await NextFrame();
}

// Catching here lets a failed condition end like a finished one, so the watcher still lowers the
// count.
Task LoggingFailure(Task condition) {
  try {
    co_await condition;
  } catch (const std::exception& error) {
    LogFailure(error.what());
  }
}

}  // namespace

void LoadingBlockUI::Lock(Node* callObj, float timeOut, LoadingConditions condition) {
  Lock(callObj, timeOut, UntilAllHold(std::move(condition)));
}

void LoadingBlockUI::Lock(Node* callObj, float timeOut, Task condition) {
  // Leaves before the time-out and the count are touched, since no watcher would lower the count
  // again.
  if (!callObj) return;
  SetTimeOut(timeOut);
  IncrementReferenceCount();
  LockOnce();
  StartTask(CheckCondition(callObj, std::move(condition)));
}

void LoadingBlockUI::LockOnce() {
  // Later waits only raise the count; the event and the overlay belong to the first.
  if (std::exchange(_isLock, true)) return;
  OnLock();
  objLock->SetActive(true);
}

// This task is older than the condition's and so is stepped first: a condition never runs without its caller.
Task LoadingBlockUI::CheckCondition(Ref<Node> callObject, Task condition) {
  const TaskHandle wait = StartTask(LoggingFailure(std::move(condition)));
  while (wait.IsRunning() && callObject) co_await NextFrame();
  // Still running here means that the loop ended because the caller is gone.
  if (wait.IsRunning()) LogFailure("the caller object is missing");
  wait.Stop();
  DecrementReferenceCount();
}

void LoadingBlockUI::SetTimeOut(float timeOut) {
  // The first timer stays in force for waits added later, and it ends those too.
  if (timeOut > 0 && !timeOutTask.IsRunning()) timeOutTask = Invoke([this] { Unlock(); }, timeOut);
}

void LoadingBlockUI::DecrementReferenceCount() {
  // With two waits the first to end takes the count from 2 to 1 and the block stays; the second
  // takes it to 0.
  if (--refCount <= 0) Unlock();
}

void LoadingBlockUI::Unlock() {
  // The watchers must stop before the count is reset, or they would later lower a count that
  // belongs to new waits.
  StopTasks();
  refCount = 0;
  objLock->SetActive(false);
  // The flag is already false when the handlers run, and unlocking an unlocked block raises no
  // event.
  if (std::exchange(_isLock, false)) OnUnlock();
}

}  // namespace Melvo

namespace MelvoUtility::LoadingBlockUtility {

void Loading(Node* callObj, LoadingConditions conditions) {
  Loading(callObj, UntilAllHold(std::move(conditions)));
}

void Loading(Node* callObj, Task condition) {
  if (auto* block = LoadingBlockUI::Instance()) block->Lock(callObj, loadingTimeout, std::move(condition));
}

void CloseLoading() {
  if (auto* block = LoadingBlockUI::Instance()) block->Unlock();
}

bool IsLoading() { return LoadingBlockUI::Instance() && LoadingBlockUI::Instance()->IsLock(); }

}  // namespace MelvoUtility::LoadingBlockUtility
