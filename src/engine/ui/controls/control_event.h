#pragma once

#include <vector>

#include "engine/core/binding.h"
#include "engine/core/event.h"

namespace engine {

// What a control raises: first the handlers that its template names, then the listeners that code has added.
// A handler may take the event's value after its bound arguments, or leave it out.
template <class... Value>
class ControlEvent : private Event<Value...> {
  using Listeners = Event<Value...>;

 public:
  using Listeners::Add;
  using Listeners::Remove;

  void Add(Binding binding) {
    if (binding.IsSet()) bindings_.push_back(std::move(binding));
  }
  const std::vector<Binding>& Bindings() const { return bindings_; }

  void operator()(Value... value) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
      if constexpr (sizeof...(Value) == 0) {
        bindings_[i].Invoke();
      } else {
        bindings_[i].InvokeWith(MakeArgument(value)...);
      }
    }
    Listeners::operator()(value...);
  }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace engine
