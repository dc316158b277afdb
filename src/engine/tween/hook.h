#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Hook;

// Holds a function, like std::function, with two differences: one that captures up to kCapacity bytes needs
// no heap, and it may be replaced or cleared from inside its own call.
template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  static constexpr std::size_t kCapacity = 96;

  Hook() = default;
  Hook(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_same_v<Function, Hook> && std::is_invocable_r_v<Result, Function&, Args...>)
      Hook(Function function) {
    if constexpr (std::is_constructible_v<bool, Function> && !std::is_convertible_v<Function, bool>) {
      if (!function) return;  // an empty std::function or Callback
    }
    if constexpr (sizeof(Function) <= kCapacity) {
      Store(std::move(function));
    } else {
      Store(
          [big = std::make_unique<Function>(std::move(function))](Args... args) { return (*big)(args...); });
    }
  }

  Hook(Hook&& other) noexcept { Take(other); }
  Hook& operator=(Hook other) noexcept {
    Reset();
    Take(other);
    assigned_ = true;
    return *this;
  }
  ~Hook() { Reset(); }

  explicit operator bool() const { return operations_ != nullptr; }

  // Must not be empty. It reads as empty for the length of the call.
  Result operator()(Args... args) {
    struct Loan {
      ~Loan() {
        if (!home.assigned_) home.Take(running);
      }
      Hook& home;
      Hook running;
    } loan{*this, std::move(*this)};
    assigned_ = false;
    return loan.running.operations_->call(loan.running.storage_, args...);
  }

 private:
  struct Operations {
    Result (*call)(void* function, Args...);
    // Destroys the function, after moving it to `to` if that is given.
    void (*vacate)(void* function, void* to);
  };

  template <class Function>
  void Store(Function function) {
    static constexpr Operations kOperations{
        [](void* stored, Args... args) {
          return static_cast<Result>((*static_cast<Function*>(stored))(args...));
        },
        [](void* stored, void* to) {
          if (to) new (to) Function(std::move(*static_cast<Function*>(stored)));
          static_cast<Function*>(stored)->~Function();
        }};
    new (storage_) Function(std::move(function));
    operations_ = &kOperations;
  }

  void Take(Hook& other) {
    operations_ = std::exchange(other.operations_, nullptr);
    if (operations_) operations_->vacate(other.storage_, storage_);
  }

  void Reset() {
    if (operations_) std::exchange(operations_, nullptr)->vacate(storage_, nullptr);
  }

  const Operations* operations_ = nullptr;
  bool assigned_ = false;
  alignas(std::max_align_t) std::byte storage_[kCapacity];
};

}  // namespace engine
