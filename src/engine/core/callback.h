#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

template <class Signature = void()>
class Callback;

// A function that may belong to an object, and then dies with it.
// Calling an empty or dead callback does nothing and answers a default value.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_same_v<std::decay_t<Function>, Callback> &&
           std::is_invocable_r_v<Result, Function&, Args...>) Callback(Function function)
      : function_(std::move(function)) {}

  // `function` takes the arguments, or is a method of `owner` that does.
  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner->Id()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }

  explicit operator bool() const { return function_ && (!owner_.IsSet() || owner_.IsAlive()); }
  ObjectId OwnerId() const { return owner_; }

  Result operator()(Args... args) const { return *this ? function_(std::forward<Args>(args)...) : Result(); }

 private:
  ObjectId owner_;
  std::function<Result(Args...)> function_;
};

using Action = Callback<void()>;

}  // namespace engine
