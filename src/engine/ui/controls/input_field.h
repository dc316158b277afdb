#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// One line of text, typed and erased at its end. A click gives it the keyboard; Enter, the back key or a
// touch anywhere else takes it away.
class InputField : public Selectable {
 public:
  std::string text;
  // Shows the text and the caret.
  Link<Text> display;

  bool IsFocused() const { return focused_; }
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetFocused(bool focused);
  bool IsDismissed() const;

  bool focused_ = false;
};

}  // namespace engine
