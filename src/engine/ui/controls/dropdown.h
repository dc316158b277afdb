#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control_event.h"
#include "engine/ui/controls/plain_look.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

// One choice out of a few. A click opens the list, in rows of the control's own size and in its caption's
// font; a click anywhere else closes it.
class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  // Shows the chosen option.
  Link<Text> caption;
  Color rowColor = plain_look::kPanel;
  Color chosenRowColor = plain_look::kFace;
  Color rowTextColor = kWhite;
  ControlEvent<int> onValueChanged;

  int Value() const { return value_; }
  // Kept within the options.
  void SetValue(int value);

  bool IsOpen() const { return list_; }
  void Show();
  void Hide();

  std::vector<Binding> Bindings() const override { return onValueChanged.Bindings(); }
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Rect ListArea() const;
  void AddRow(int index, const Rect& area);

  int value_ = 0;
  Ref<Node> list_;
};

}  // namespace engine
