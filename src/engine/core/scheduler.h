#pragma once

#include <deque>
#include <vector>

#include "engine/core/task.h"

namespace engine {

class Clock;
class Component;

// Steps the started tasks, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  TaskHandle Start(Component& host, Task task);
  void Stop(TaskHandle handle);
  void StopAll(const Component& host);
  bool IsRunning(TaskHandle handle) const;
  std::size_t Count() const { return slots_.size() - free_.size(); }

  void StepFrame();
  void StepFixed();
  void StepEndOfFrame();

 private:
  struct Slot {
    std::uint64_t serial = 0;  // 0 once the task is stopped
    std::uint32_t index = 0;
    bool stepping = false;
    Component* host = nullptr;
    std::int64_t frame = 0;  // when the wait began
    double due = 0;
    detail::Suspension suspension;
    Task task;
  };

  struct Entry {
    Slot* slot;
    std::uint64_t serial;
  };

  template <class Predicate>
  void StepThose(Predicate isDue);
  bool IsDueThisFrame(const Slot& slot) const;
  void Step(Slot& slot);
  void End(Slot& slot);
  void Free(Slot& slot);

  const Clock& clock_;
  std::deque<Slot> slots_;  // never moved: the tasks point into them
  std::vector<Slot*> free_;
  std::vector<Entry> order_;
};

}  // namespace engine
