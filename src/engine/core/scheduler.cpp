/*
 * Runs started coroutines in reusable slots. Start takes a slot, gives it a fresh serial and runs
 * the task up to its first wait; the three frame steps later resume the tasks whose wait is due.
 * Handles and order entries carry the serial they were made with, and stop matching once End sets
 * the slot's to 0.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/console.h"

namespace engine {
namespace {

// Frame times that add up to a wait must end it, however they were rounded.
constexpr double kTimeTolerance = 1e-6;

// Counted across runtimes, so that a handle from an earlier one names no task of the next.
std::uint64_t NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

TaskHandle Scheduler::Start(Component& host, Task task) {
  if (!task.handle_) return {};
  if (free_.empty()) {
    slots_.push_back({.index = static_cast<std::uint32_t>(slots_.size())});
    free_.push_back(&slots_.back());
  }
  Slot& slot = *free_.back();
  free_.pop_back();

  slot.serial = NextSerial();
  slot.host = &host;
  slot.suspension = {.innermost = task.handle_};
  // Awaits inside the task record their wait through this pointer, so it must be set before the
  // first step.
  task.handle_.promise().suspension = &slot.suspension;
  slot.task = std::move(task);
  ++host.taskCount_;
  order_.push_back({&slot, slot.serial});

  // Made before the step, because a task that finishes in it leaves the slot's serial at 0.
  const TaskHandle handle(slot.index, slot.serial);
  Step(slot);
  return handle;
}

bool Scheduler::IsRunning(TaskHandle handle) const {
  return handle.IsSet() && handle.slot_ < slots_.size() && slots_[handle.slot_].serial == handle.serial_;
}

void Scheduler::Stop(TaskHandle handle) {
  if (IsRunning(handle)) End(slots_[handle.slot_]);
}

void Scheduler::StopAll(const Component& host) {
  // Goes by index, since ending a task runs its locals' destructors, which may start tasks and
  // grow the deque.
  for (std::size_t i = 0; i < slots_.size() && host.taskCount_ > 0; ++i) {
    if (slots_[i].host == &host) End(slots_[i]);
  }
}

void Scheduler::StepFrame() {
  // A reused slot has a new serial, so the entry of its former task goes even though both point to
  // the same slot.
  std::erase_if(order_, [](const Entry& entry) { return entry.slot->serial != entry.serial; });
  StepThose([this](const Slot& slot) { return IsDueThisFrame(slot); });
}

void Scheduler::StepFixed() {
  StepThose([](const Slot& slot) { return slot.suspension.wait.kind == Wait::Kind::FixedStep; });
}

void Scheduler::StepEndOfFrame() {
  StepThose([](const Slot& slot) { return slot.suspension.wait.kind == Wait::Kind::EndOfFrame; });
}

template <class Predicate>
void Scheduler::StepThose(Predicate isDue) {
  // The count is fixed beforehand, so tasks started during the walk are not stepped again by it.
  // The entry is copied because such a start may reallocate the list.
  for (std::size_t i = 0, count = order_.size(); i < count; ++i) {
    const Entry entry = order_[i];
    if (entry.slot->serial == entry.serial && isDue(*entry.slot)) Step(*entry.slot);
  }
}

bool Scheduler::IsDueThisFrame(const Slot& slot) const {
  // A task that already ran this frame is not due again, so even Seconds(0) lasts until the next
  // one.
  if (slot.frame == clock_.FrameCount()) return false;
  switch (slot.suspension.wait.kind) {
    // For a plain NextFrame `other` is unset and thus not running, which makes the task due.
    case Wait::Kind::NextFrame: return !IsRunning(slot.suspension.other);
    case Wait::Kind::Seconds: return clock_.Now() >= slot.due;
    case Wait::Kind::RealSeconds: return clock_.UnscaledNow() >= slot.due;
    default: return false;
  }
}

void Scheduler::Step(Slot& slot) {
  slot.stepping = true;
  slot.suspension.innermost.resume();
  slot.stepping = false;

  const Task::Handle task = slot.task.handle_;
  if (task.promise().error) console::Exception(task.promise().error);
  // The task was stopped during its own step. End left the slot alone, as a running coroutine must
  // not be destroyed, so it is freed here.
  if (slot.serial == 0) return Free(slot);
  if (task.done()) return End(slot);

  const Wait wait = slot.suspension.wait;
  const double now = wait.kind == Wait::Kind::RealSeconds ? clock_.UnscaledNow() : clock_.Now();
  slot.frame = clock_.FrameCount();
  // Seconds(0.5) begun at 2.0 is due from 2.499999.
  slot.due = now + wait.seconds - kTimeTolerance;
}

void Scheduler::End(Slot& slot) {
  slot.serial = 0;
  --std::exchange(slot.host, nullptr)->taskCount_;
  if (!slot.stepping) Free(slot);
}

void Scheduler::Free(Slot& slot) {
  // Destroyed last, since the task's locals may start and stop others.
  const Task finished = std::move(slot.task);
  free_.push_back(&slot);
}

}  // namespace engine
