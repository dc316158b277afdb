#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class GameWindow;
class Input;

// Hands SDL's mouse, touch and key events to the game's input. The left button is a finger.
class InputTranslator {
 public:
  InputTranslator(Input& input, const GameWindow& window);

  // Events of other kinds are passed over.
  void Translate(const SDL_Event& event);
  // Lets the keyboard type only while a field wants text: an input method would swallow keys that play.
  void FollowTextFocus();
  // For when their releases may never be reported.
  void ForgetFingers() { fingers_ = {}; }

 private:
  static constexpr int kMouse = 0;
  static constexpr int kMostFingers = 10;

  void TranslateMouse(const SDL_Event& event);
  void TranslateFinger(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void Press(int source, Vec2 screenPoint);

  Input& input_;
  const GameWindow& window_;
  // SDL's ids of the fingers that are down; their places here follow the mouse as sources.
  std::array<std::optional<std::int64_t>, kMostFingers> fingers_;
};

}  // namespace engine
