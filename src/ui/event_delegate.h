#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"

namespace Melvo {

// An argument that is read anew for every call, such as the field of another object.
using EventDelegateParameter = Callback<Argument()>;

// One entry of an EventDelegateList: a handler that a template names, or an action that code gives.
class EventDelegate {
 public:
  float delay = 0;  // seconds
  bool oneShot = false;
  // Passed to a named handler after the arguments that are bound to it.
  std::vector<EventDelegateParameter> mParameters;

  EventDelegate() = default;
  explicit EventDelegate(Binding binding) : binding_(std::move(binding)) {}
  explicit EventDelegate(Action action) : action_(std::move(action)) {}
  template <class Owner>
  EventDelegate(Owner* owner, void (Owner::*method)())
      : action_(owner, method), method_(reinterpret_cast<const char*>(&method), sizeof method) {}

  // These keep the delay and the one-shot flag.
  void Set(Binding binding);
  void Set(Action action);
  void Clear();

  const Binding& GetBinding() const { return binding_; }
  // The first two drop the arguments.
  void SetTarget(Component& target) { Set(Binding{target, binding_.handler}); }
  void SetMethodName(std::string name) { Set(Binding{binding_.target, std::move(name)}); }
  void ReplaceTarget(Component& target);

  bool IsValid() const { return action_ || (binding_.target && binding_.IsSet()); }
  bool IsEnabled() const { return action_ || (binding_.target && binding_.target->IsEnabled()); }

  // True when the call was made, or is waiting for its delay.
  bool Execute();
  bool ExecuteDirect();
  // Stops the delayed call that was started last.
  void Cancel();

  // The same handler or method of the same object. Lambdas cannot be compared: one equals only its own entry.
  bool Equals(const EventDelegate& other) const;
  std::string ToString() const;

 private:
  Binding binding_;
  Action action_;
  std::string method_;  // the bytes of the method that `action_` calls, if it is one
  TaskHandle delayRoutine_;
  bool missingHandler_ = false;
};

}  // namespace Melvo
