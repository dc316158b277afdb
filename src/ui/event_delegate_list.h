#pragma once

#include <memory>
#include <vector>

#include "ui/event_delegate.h"

namespace Melvo {

// Callbacks that run in order:
//
//   fade.onEnd.Add(Bind(loader, "SceneLoad")).delay = 0.2f;
class EventDelegateList {
 public:
  // What an entry throws is logged, and the others still run. An entry may change the list.
  void Execute();
  // Stops the delayed calls that are waiting.
  void Cancel();
  // Whether any entry is.
  bool IsValid() const;

  // For templates. Always appends; a binding that names nothing is never run.
  EventDelegate& Add(Binding binding) { return DirectAdd(EventDelegate(std::move(binding))); }
  EventDelegate& DirectAdd(EventDelegate entry);
  // These answer an equal entry that is there already. An entry is added without its delay.
  EventDelegate& Add(Action callback, bool oneShot = false);
  EventDelegate& Add(const EventDelegate& entry) { return Add(entry, entry.oneShot); }
  EventDelegate& Add(const EventDelegate& entry, bool oneShot);

  // Each leaves the one entry.
  EventDelegate& Set(Action callback) { return Set(EventDelegate(std::move(callback))); }
  EventDelegate& Set(EventDelegate entry);

  // The first that is equal; false when there is none.
  bool Remove(const EventDelegate& entry);
  void RemoveAt(int index);
  void Clear() { list_.clear(); }

  int Count() const { return static_cast<int>(list_.size()); }
  EventDelegate& operator[](int index) { return *list_.at(index); }

  template <class Entry>
  EventDelegateList& operator+=(Entry&& entry) {
    Add(std::forward<Entry>(entry));
    return *this;
  }
  EventDelegateList& operator-=(const EventDelegate& entry) {
    Remove(entry);
    return *this;
  }

  // Appends the handlers that the list names.
  void ListBindings(std::vector<Binding>& bindings) const;

 private:
  using Entries = std::vector<std::shared_ptr<EventDelegate>>;

  Entries::iterator Find(const EventDelegate& entry);

  // Shared, so that an entry that removes itself lives to the end of its call.
  Entries list_;
};

}  // namespace Melvo
