/*
 * Turns SDL's mouse, touch and key events into calls on the game's input, with window points
 * converted to screen points on the way. Translate sorts events by type. Mouse and finger presses
 * share Press, which drops those that begin off the game's screen, while moves and releases are
 * passed on wherever they happen.
 */
#include "engine/host/sdl/input_translator.h"

#include <SDL.h>

#include "engine/host/sdl/game_window.h"
#include "engine/input/input.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Scancode code) {
  // Relies on Key's letters standing in the same unbroken order as SDL's: SDL_SCANCODE_C is two
  // past A, so it becomes Key::A + 2.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

}  // namespace

InputTranslator::InputTranslator(Input& input, const GameWindow& window) : input_(input), window_(window) {
  FollowTextFocus();
}

void InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return TranslateMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return TranslateFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event);
    case SDL_TEXTINPUT: return input_.Type(event.text.text);
  }
}

void InputTranslator::FollowTextFocus() {
  if (input_.wantsText == static_cast<bool>(SDL_IsTextInputActive())) return;
  input_.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputTranslator::TranslateMouse(const SDL_Event& event) {
  // The half aims at the pixel's centre: (0, 0) becomes (0.5, 0.5), inside the window rather than
  // on its edge.
  const auto at = [this](int x, int y) { return window_.ToScreen(Vec2(x, y) + 0.5f); };
  if (event.type == SDL_MOUSEMOTION) {
    input_.FingerMove(kMouse, at(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    input_.TurnWheel(at(event.wheel.mouseX, event.wheel.mouseY),
                     {event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    event.type == SDL_MOUSEBUTTONDOWN ? Press(kMouse, at(event.button.x, event.button.y))
                                      : input_.FingerUp(kMouse);
  }
}

void InputTranslator::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // Fingers on a touchpad move the mouse, and are not on the picture.
  if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  auto place = std::ranges::find(fingers_, std::optional<std::int64_t>(finger.fingerId));
  // A new finger takes the first empty place. With all ten taken it gets none, and its moves and
  // release are then ignored too.
  if (place == fingers_.end() && event.type == SDL_FINGERDOWN) {
    place = std::ranges::find(fingers_, std::optional<std::int64_t>());
  }
  if (place == fingers_.end()) return;

  // The mouse is source 0, so places 0 to 9 become sources 1 to 10.
  const int source = kMouse + 1 + static_cast<int>(place - fingers_.begin());
  // SDL gives touches as fractions of the window, hence the product.
  const Vec2 point = window_.ToScreen(Vec2(finger.x, finger.y) * window_.Size());
  if (event.type == SDL_FINGERDOWN) {
    *place = finger.fingerId;
    return Press(source, point);
  }
  // A release moves the finger first, since FingerUp carries no point.
  input_.FingerMove(source, point);
  if (event.type == SDL_FINGERUP) {
    place->reset();
    input_.FingerUp(source);
  }
}

void InputTranslator::TranslateKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
  if (!key || (event.key.repeat && key != Key::Backspace)) return;
  // A repeat of a held Backspace goes up and then down again, so each one arrives as a fresh
  // press.
  if (event.type == SDL_KEYUP || event.key.repeat) input_.KeyUp(*key);
  if (event.type == SDL_KEYDOWN) input_.KeyDown(*key);
}

void InputTranslator::Press(int source, Vec2 screenPoint) {
  if (window_.IsOnScreen(screenPoint)) input_.FingerDown(source, screenPoint);
}

}  // namespace engine
