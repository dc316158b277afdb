/*
 * Edits the text while focused: Update applies the frame's typing and then sees whether the focus
 * ends, and LateUpdate shows the result. Changes of focus go through SetFocused, which keeps
 * Input::wantsText in step.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/runtime.h"
#include "engine/graphics/text/utf8.h"
#include "engine/input/input.h"

namespace engine {
namespace {

void EraseLastCharacter(std::string& text) {
  std::size_t lastSize = 0;
  // Characters come off the front, so the last size is that of the final one. A character of two
  // bytes goes as a whole, and an empty text stays empty.
  for (std::string_view rest = text; !rest.empty();) lastSize = PopCharacter(rest).size();
  text.resize(text.size() - lastSize);
}

}  // namespace

void InputField::OnPointerClick(PointerEvent&) { SetFocused(IsInteractable()); }

void InputField::Update() {
  if (!focused_) return;
  const Input& input = Service<Input>();
  if (input.WasPressed(Key::Backspace)) EraseLastCharacter(text);
  text += input.TypedText();
  if (IsDismissed()) SetFocused(false);
}

bool InputField::IsDismissed() const {
  const Input& input = Service<Input>();
  const bool touched = std::ranges::any_of(
      input.Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
  return (touched && !IsPressed()) || input.WasPressed(Key::Enter) || input.WasPressed(Key::Back);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  std::string shown = focused_ ? text + '|' : text;
  if (display->GetText() != shown) display->SetText(std::move(shown));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  SetFocused(false);
}

void InputField::SetFocused(bool focused) {
  // Only a real change is passed on, so disabling an unfocused field does not take the keyboard
  // from another.
  if (std::exchange(focused_, focused) != focused) Service<Input>().wantsText = focused;
}

}  // namespace engine
