/*
 * Keeps callbacks in order and runs them, tolerating changes to the list in the middle of a run.
 * Entries are held by shared pointers, which serve both as their identity during Execute and as
 * stable storage for the references that the adding methods return.
 */
#include "ui/event_delegate_list.h"

namespace Melvo {

void EventDelegateList::Execute() {
  // The index moves on only if the entry is still in its place. With A and B in the list, an A
  // that removes itself leaves B at index 0, and the next pass runs index 0 again.
  for (int index = 0; index < Count();) {
    const std::shared_ptr<EventDelegate> entry = list_[index];
    try {
      entry->Execute();
    } catch (const std::exception& error) {
      console::Error("{}", error.what());
      console::Exception(std::current_exception());
    }
    // When another entry has taken its place, that one runs next.
    if (index >= Count() || list_[index] != entry) continue;
    // A one-shot entry goes after its first turn, even if it threw, made no call or is still
    // waiting for its delay.
    if (entry->oneShot) {
      RemoveAt(index);
    } else {
      ++index;
    }
  }
}

void EventDelegateList::Cancel() {
  for (const auto& entry : list_) entry->Cancel();
}

bool EventDelegateList::IsValid() const { return std::ranges::any_of(list_, &EventDelegate::IsValid); }

// The reference stays good when the list grows, since only the pointers move, but not once the
// entry is removed.
EventDelegate& EventDelegateList::DirectAdd(EventDelegate entry) {
  return *list_.emplace_back(std::make_shared<EventDelegate>(std::move(entry)));
}

EventDelegate& EventDelegateList::Add(Action callback, bool oneShot) {
  return Add(EventDelegate(std::move(callback)), oneShot);
}

EventDelegate& EventDelegateList::Add(const EventDelegate& entry, bool oneShot) {
  // An equal entry is returned as it stands: its delay and one-shot flag are kept, and the
  // `oneShot` passed here is ignored.
  if (const auto known = Find(entry); known != list_.end()) return **known;
  EventDelegate& added = DirectAdd(entry);
  added.delay = 0;
  added.oneShot = oneShot;
  return added;
}

EventDelegate& EventDelegateList::Set(EventDelegate entry) {
  Clear();
  return DirectAdd(std::move(entry));
}

bool EventDelegateList::Remove(const EventDelegate& entry) {
  const auto known = Find(entry);
  if (known == list_.end()) return false;
  list_.erase(known);
  return true;
}

void EventDelegateList::RemoveAt(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("no such entry in the callback list");
  list_.erase(list_.begin() + index);
}

void EventDelegateList::ListBindings(std::vector<Binding>& bindings) const {
  for (const auto& entry : list_) {
    if (entry->GetBinding().IsSet()) bindings.push_back(entry->GetBinding());
  }
}

EventDelegateList::Entries::iterator EventDelegateList::Find(const EventDelegate& entry) {
  return std::ranges::find_if(list_, [&](const auto& known) { return known->Equals(entry); });
}

}  // namespace Melvo
