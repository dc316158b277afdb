#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

// Tasks are coroutines that the runtime steps between frames' updates:
//
//   Task Blink(Ref<Node> lamp) {       // arguments by value; never a capturing lambda
//     co_await Seconds(0.5f);
//     Task fade = FadeOut(lamp);       // another task is named first,
//     co_await fade;                   // then awaited: it runs as a part of this one
//   }
//   StartTask(Blink(lamp));            // on a component; runs at once up to the first wait
//
// g++ 12 miscompiles temporaries, `?:` and `if (...)` around co_await: keep each co_await a plain statement
// or the initialiser of a variable.
namespace engine {

struct Wait {
  enum class Kind : std::uint8_t { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };
  Kind kind = Kind::NextFrame;
  float seconds = 0;

  friend constexpr bool operator==(const Wait&, const Wait&) = default;
};

constexpr Wait NextFrame() { return {}; }
// Scaled time. Like RealSeconds, it lasts at least until the next frame.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
constexpr Wait FixedStep() { return {Wait::Kind::FixedStep}; }

// Names a started task. Safe to use after the task has ended.
class TaskHandle {
 public:
  TaskHandle() = default;

  // Whether it was ever given a task, running or not.
  bool IsSet() const { return serial_ != 0; }
  bool IsRunning() const;
  // A task that is in the middle of a step goes on to its next wait and ends there.
  void Stop() const;

  friend bool operator==(const TaskHandle&, const TaskHandle&) = default;

 private:
  friend class Scheduler;
  TaskHandle(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

template <class T>
class TaskOf;

namespace detail {

// Where a started task, with the tasks it awaits, stands still, and what for.
struct Suspension {
  std::coroutine_handle<> innermost;
  Wait wait;
  TaskHandle other;
};

struct PromiseBase {
  struct WaitAwaiter : std::suspend_always {
    Suspension* target;
    Wait wait;
    TaskHandle other;
    bool await_ready() const { return other.IsSet() && !other.IsRunning(); }
    void await_suspend(std::coroutine_handle<> self) const { *target = {self, wait, other}; }
  };

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
  };

  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size);

  std::suspend_always initial_suspend() const { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  WaitAwaiter await_transform(Wait wait) const { return {{}, suspension, wait, {}}; }
  // Waits until a task that was started elsewhere has ended.
  WaitAwaiter await_transform(TaskHandle other) const { return {{}, suspension, NextFrame(), other}; }

  template <class T>
  typename TaskOf<T>::Awaiter await_transform(TaskOf<T>& task) const {
    task.handle_.promise().suspension = suspension;
    return {{}, task.handle_};
  }
  template <class T>
  void await_transform(TaskOf<T>&&) const = delete;  // Name the task first.

  Suspension* suspension = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Outcome {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Outcome<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A routine that has not begun: start it on a component, or await it, once, from another task.
// Awaiting gives its result, and throws what it threw.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseBase, detail::Outcome<T> {
    // Declared so that this is no aggregate, which would be initialised from the routine's arguments.
    promise_type() {}
    TaskOf get_return_object() { return TaskOf(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter : std::suspend_always {
    Handle task;
    Handle await_suspend(std::coroutine_handle<> caller) const {
      task.promise().caller = caller;
      return task;
    }
    T await_resume() const {
      if (task.promise().error) std::rethrow_exception(task.promise().error);
      return task.promise().Take();
    }
  };

  TaskOf() = default;
  TaskOf(TaskOf&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  TaskOf& operator=(TaskOf other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~TaskOf() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  friend struct detail::PromiseBase;
  explicit TaskOf(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Task = TaskOf<void>;

}  // namespace engine
