#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

// Fingers, keys and the wheel: `Service<Input>()`. The host reports them as they happen, and each frame sees
// what has happened since the one before.
class Input : public Object {
 public:
  struct WheelTurn {
    Vec2 position{0};
    Vec2 notches{0};  // y is positive away from the player, x to the right
  };

  Input();

  // Oldest first. Every contact shows Began in one frame and its end in a later one, however short it was.
  std::span<const Touch> Touches() const { return touches_; }
  bool WasPressed(Key key) const { return frame_.pressed[Bit(key)]; }
  bool IsHeld(Key key) const { return held_[Bit(key)]; }
  const WheelTurn& Wheel() const { return frame_.wheel; }
  // UTF-8. A keyboard types only while `wantsText` is set.
  const std::string& TypedText() const { return frame_.text; }

  // Raised the moment it happens, between frames, for what cannot wait for the next one.
  Event<Touch&> touchArrived;
  // Once for each press and once for each release; a held key does not repeat.
  Event<Key, bool /*down*/> keyChanged;

  bool wantsText = false;

  // For the host. `source` tells the device's fingers apart, and becomes Touch::finger when that is free.
  void FingerDown(int source, Vec2 position);
  void FingerMove(int source, Vec2 position);
  void FingerUp(int source);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(std::string_view text) { coming_.text += text; }
  void TurnWheel(Vec2 position, Vec2 notches);

 private:
  using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

  struct Contact {
    int source = 0;
    Touch touch;  // as the last frame saw it, or as it arrived
    Vec2 latest{0};
    TouchPhase fate = TouchPhase::Stationary;  // Ended or Cancelled once the finger is gone
    bool seen = false;

    bool IsDown() const { return fate == TouchPhase::Stationary; }
  };

  struct Happenings {
    KeySet pressed;
    WheelTurn wheel;
    std::string text;
  };

  static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

  void BeginFrame();
  void LetGoOfEverything();
  Contact* FindDown(int source);
  int FreeFinger(int wanted) const;

  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  KeySet held_;
  Happenings coming_;
  Happenings frame_;
};

}  // namespace engine
