/*
 * Runs one callback, either an action or a binding to a named handler, at once or after a delay.
 * Execute decides about the delay, and both ways end in ExecuteDirect, where an action takes
 * precedence over a binding.
 */
#include "ui/event_delegate.h"

#include "app/common_utility.h"
#include "app/waits.h"

namespace Melvo {
namespace {

// The entry is taken by value, so the waiting call keeps its own copy and later changes to the
// original do not reach it.
Task CallAfterDelay(EventDelegate call) {
  co_await WaitSecond::Get(call.delay);
  call.ExecuteDirect();
}

}  // namespace

void EventDelegate::Set(Binding binding) {
  Clear();
  binding_ = std::move(binding);
}

void EventDelegate::Set(Action action) {
  Clear();
  action_ = std::move(action);
}

void EventDelegate::Clear() {
  mParameters.clear();
  binding_ = {};
  action_ = nullptr;
  method_.clear();
  missingHandler_ = false;
}

// Keeps the arguments, unlike SetTarget, and lets the handler be looked up again on the new
// target.
void EventDelegate::ReplaceTarget(Component& target) {
  binding_.target = target;
  missingHandler_ = false;
}

bool EventDelegate::Execute() {
  if (delay <= 0) return ExecuteDirect();
  Task call = CallAfterDelay(*this);
  Component* host = binding_.target;
  delayRoutine_ = host ? host->StartTask(std::move(call)) : CommonUtility::StartTask(std::move(call));
  return true;
}

bool EventDelegate::ExecuteDirect() {
  if (!IsValid() || missingHandler_) return false;
  // Copies are called, since the callee may change this entry.
  if (const Action action = action_) {
    action();
    return true;
  }
  Binding call = binding_;
  for (const EventDelegateParameter& parameter : mParameters) call.arguments.push_back(parameter());
  // Noted before the call, because the callee may set this entry anew and a later write would
  // spoil that. Once a handler is found missing, further calls return false early.
  missingHandler_ = !call.Resolves();
  return call.Invoke();
}

void EventDelegate::Cancel() { std::exchange(delayRoutine_, {}).Stop(); }

bool EventDelegate::Equals(const EventDelegate& other) const {
  if (this == &other) return true;
  // An action made from a method has no binding, so it is compared by the method's bytes and its
  // owner.
  if (!method_.empty()) return method_ == other.method_ && action_.OwnerId() == other.action_.OwnerId();
  return binding_.IsSet() && binding_.handler == other.binding_.handler &&
         binding_.target.Id() == other.binding_.target.Id();
}

std::string EventDelegate::ToString() const {
  constexpr const char* kNameless = "[delegate]";
  if (!binding_.target) return action_ ? kNameless : "";
  return binding_.target->TypeName() + "/" + (binding_.IsSet() ? binding_.handler : kNameless);
}

}  // namespace Melvo
