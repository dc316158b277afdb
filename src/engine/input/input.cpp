/*
 * Gathers what the host reports between frames and hands it over once per frame. Contacts collect
 * in contacts_, and presses, wheel turns and text in coming_; BeginFrame, run in the input phase,
 * turns them into touches_ and frame_, which then hold still until the next frame. Held keys and
 * the two events do not wait for it. Going to the background cancels the contacts and releases the
 * keys.
 */
#include "engine/input/input.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Room is made for this many up front, so that a touch allocates nothing.
constexpr std::size_t kUsualContacts = 32;

bool IsListening() { return !Runtime::Current().IsInBackground(); }

}  // namespace

Input::Input() {
  contacts_.reserve(kUsualContacts);
  touches_.reserve(kUsualContacts);
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Input).Add(this, &Input::BeginFrame);
  runtime.backgroundChanged.Add(this, [this](bool inBackground) {
    if (inBackground) LetGoOfEverything();
  });
}

void Input::FingerDown(int source, Vec2 position) {
  if (!IsListening()) return;
  // A second press without a release cancels the first, so that later moves and releases reach the
  // new contact. The old one keeps its number until its end is shown: source 0 pressed twice gives
  // fingers 0 and 1.
  if (Contact* lost = FindDown(source)) lost->fate = TouchPhase::Cancelled;
  Touch touch{.finger = FreeFinger(source), .position = position};
  // Raised before the touch is copied into the contact, so that a listener's handledOnArrival mark
  // is kept.
  console::Guarded([&] { touchArrived(touch); });
  contacts_.push_back({.source = source, .touch = touch, .latest = position});
}

void Input::FingerMove(int source, Vec2 position) {
  if (Contact* contact = FindDown(source)) contact->latest = position;
}

void Input::FingerUp(int source) {
  if (Contact* contact = FindDown(source)) contact->fate = TouchPhase::Ended;
}

void Input::KeyDown(Key key) {
  if (!IsListening() || IsHeld(key)) return;
  held_.set(Bit(key));
  coming_.pressed.set(Bit(key));
  console::Guarded([&] { keyChanged(key, true); });
}

void Input::KeyUp(Key key) {
  if (!IsHeld(key)) return;
  held_.reset(Bit(key));
  console::Guarded([&] { keyChanged(key, false); });
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
  if (IsListening()) coming_.wheel = {position, coming_.wheel.notches + notches};
}

void Input::BeginFrame() {
  frame_ = std::exchange(coming_, {});
  touches_.clear();
  for (Contact& contact : contacts_) {
    Touch& touch = contact.touch;
    // A contact's first frame shows it as it arrived, even if the finger has already moved or
    // gone; that follows a frame later.
    if (std::exchange(contact.seen, true)) {
      const bool moved = contact.IsDown() && contact.latest != touch.position;
      touch = {touch.finger, contact.latest, moved ? TouchPhase::Moved : contact.fate};
    }
    touches_.push_back(touch);
  }
  // Only after the copy into touches_, so that each end is shown once.
  std::erase_if(contacts_, [](const Contact& contact) { return contact.touch.IsOver(); });
}

void Input::LetGoOfEverything() {
  // What nobody has heard of yet must not act when the game comes back.
  std::erase_if(contacts_, [](const Contact& each) { return !each.seen && !each.touch.handledOnArrival; });
  for (Contact& contact : contacts_) contact.fate = TouchPhase::Cancelled;
  // KeyUp passes over keys that are not held, and tells listeners of the others.
  for (std::size_t bit = 0; bit < held_.size(); ++bit) KeyUp(static_cast<Key>(bit));
  coming_ = {};
}

Input::Contact* Input::FindDown(int source) {
  const auto found = std::ranges::find_if(
      contacts_, [&](const Contact& each) { return each.source == source && each.IsDown(); });
  return found == contacts_.end() ? nullptr : &*found;
}

int Input::FreeFinger(int wanted) const {
  while (std::ranges::any_of(contacts_, [&](const Contact& each) { return each.touch.finger == wanted; }))
    ++wanted;
  return wanted;
}

}  // namespace engine
