#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/prelude.h"

// Who listens to which minor id: the part that packets and the play-data bus have in common.
namespace Melvo {

// The base of a subscriber. One that is gone without having unregistered is skipped.
class Subscriber {
 public:
  Subscriber() = default;
  Subscriber(const Subscriber&) = delete;
  Subscriber& operator=(const Subscriber&) = delete;
  virtual ~Subscriber() = default;

 private:
  template <class>
  friend class SubscriberTable;

  std::shared_ptr<Subscriber> self_{this, [](Subscriber*) {}};
};

// A method of a subscriber that takes the values of a result.
template <class Interface>
using ReceiverMethod = void (*)(Interface&, const std::any& values);

template <class Interface, class Owner>
void CallReceiver(Interface& subscriber, void (Owner::*method)(), const std::any&) {
  (static_cast<Owner&>(subscriber).*method)();
}

template <class Interface, class Owner, class Values>
void CallReceiver(Interface& subscriber, void (Owner::*method)(const Values&), const std::any& values) {
  if (const auto* matching = std::any_cast<Values>(&values))
    (static_cast<Owner&>(subscriber).*method)(*matching);
}

// Receiver<&Class::Method> is that method as a ReceiverMethod. A method that takes nothing is always called;
// one that takes a record is called when exactly that record is delivered.
template <auto Method, class Interface>
void Receiver(Interface& subscriber, const std::any& values) {
  CallReceiver(subscriber, Method, values);
}

// Subscribers by minor id, in order of registration and each once. They may come and go during a delivery.
template <class Interface>
class SubscriberTable {
 public:
  void AddResultCallback(std::uint16_t minor, Interface& subscriber) {
    Add(_resultCallback[minor], {subscriber});
  }
  void RemoveResultCallback(std::uint16_t minor, Interface& subscriber) {
    std::erase(_resultCallback[minor], Entry(subscriber));
  }
  void RemoveAllResultCallback() { _resultCallback.clear(); }

  void AddParameterCallback(std::uint16_t minor, Interface& subscriber, ReceiverMethod<Interface> method) {
    Add(_parameterCallback[minor], {subscriber, method});
  }
  void RemoveParameterCallback(std::uint16_t minor, Interface& subscriber, ReceiverMethod<Interface> method) {
    std::erase(_parameterCallback[minor], Entry(subscriber, method));
  }
  void RemoveAllParameterCallback() { _parameterCallback.clear(); }

  // Follows one declaration of the subscriber: with a method it asks for values, without one for the result.
  void Subscribe(std::uint16_t minor, Interface& subscriber, ReceiverMethod<Interface> method) {
    method ? AddParameterCallback(minor, subscriber, method) : AddResultCallback(minor, subscriber);
  }
  void Unsubscribe(std::uint16_t minor, Interface& subscriber, ReceiverMethod<Interface> method) {
    method ? RemoveParameterCallback(minor, subscriber, method) : RemoveResultCallback(minor, subscriber);
  }

  void SendParameterCallback(std::uint16_t minor, const std::any& values) {
    Deliver(_parameterCallback, minor,
            [&](Interface& subscriber, auto method) { method(subscriber, values); });
  }

 protected:
  // The interface's question whether a subscriber wants deliveries now.
  using IsListening = bool (Interface::*)() const;

  explicit SubscriberTable(IsListening isListening) : isListening_(isListening) {}

  template <class Notify>
  void ForEachResultSubscriber(std::uint16_t minor, Notify notify) {
    Deliver(_resultCallback, minor, [&](Interface& subscriber, auto) { notify(subscriber); });
  }

 private:
  struct Entry {
    Entry(Interface& target, ReceiverMethod<Interface> receiver = nullptr)
        : subscriber(target.self_), method(receiver) {}

    // A destroyed component stays in memory until the end of the frame, but counts as gone at once.
    Interface* Living() const {
      Subscriber* living = subscriber.lock().get();
      const auto* component = dynamic_cast<Component*>(living);
      return component && !component->IsAlive() ? nullptr : static_cast<Interface*>(living);
    }

    bool operator==(const Entry& other) const {
      return method == other.method && subscriber.lock() == other.subscriber.lock();
    }

    std::weak_ptr<Subscriber> subscriber;
    ReceiverMethod<Interface> method;
  };
  using EntriesByMinor = std::map<std::uint16_t, std::vector<Entry>>;

  static bool Holds(const std::vector<Entry>& entries, const Entry& entry) {
    return std::ranges::find(entries, entry) != entries.end();
  }

  static void Add(std::vector<Entry>& entries, const Entry& entry) {
    std::erase_if(entries, [](const Entry& old) { return old.subscriber.expired(); });
    if (!Holds(entries, entry)) entries.push_back(entry);
  }

  template <class Call>
  void Deliver(EntriesByMinor& table, std::uint16_t minor, Call call) {
    const std::vector<Entry> atStart = table[minor];
    for (const Entry& entry : atStart) {
      Interface* subscriber = entry.Living();
      if (subscriber && Holds(table[minor], entry) && (subscriber->*isListening_)())
        call(*subscriber, entry.method);
    }
  }

  IsListening isListening_;
  EntriesByMinor _resultCallback;
  EntriesByMinor _parameterCallback;
};

}  // namespace Melvo
