#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

enum class ListenerId : int { None };

// Listeners, called in the order they were added. A listener that has an owner dies with it.
// Listeners may be added and removed while the event is raised; new ones hear only the next raise.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  ListenerId Add(Listener listener) {
    Sweep();
    entries_.push_back(std::make_unique<Entry>(ListenerId{++lastId_}, std::move(listener)));
    return entries_.back()->id;
  }

  template <class Owner, class Function>
  ListenerId Add(Owner* owner, Function function) {
    return Add(Listener(owner, std::move(function)));
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void Remove(const Object* owner) {
    RemoveIf([id = owner->Id()](const Entry& entry) { return entry.listener.OwnerId() == id; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  std::size_t Count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry->IsLive(); });
  }
  bool IsEmpty() const { return Count() == 0; }

  void operator()(Args... args) {
    const Walk walk(walkers_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i]->IsLive()) entries_[i]->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool IsLive() const { return id != ListenerId::None && listener; }
  };

  struct Walk {
    explicit Walk(int& walkers) : count(++walkers) {}
    ~Walk() { --count; }
    int& count;
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& entry : entries_) {
      if (matches(*entry)) entry->id = ListenerId::None;
    }
    Sweep();
  }

  void Sweep() {
    if (walkers_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
  }

  // Each on the heap, so that a running listener stays put when another is added.
  std::vector<std::unique_ptr<Entry>> entries_;
  int lastId_ = 0;
  int walkers_ = 0;
};

}  // namespace engine
