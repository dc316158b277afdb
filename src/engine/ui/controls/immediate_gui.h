#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/text.h"

namespace engine {

// For test screens: plain controls over everything else, which exist for as long as OnGui asks for them in
// every frame. A control is known by its place in the order of the calls.
class ImmediateGui : public Component {
 public:
  // Screen pixels, from the top left of the screen or of the window that is being filled.
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
  };
  struct Style {
    float fontSize = 24;  // screen pixels; less where the text would not fit
    Alignment alignment = Alignment::Center;
    bool bold = false;
  };

 protected:
  virtual void OnGui() = 0;

  // For use inside OnGui.
  void GuiLabel(Area area, std::string_view text, const Style& style);
  // True in the frame in which it is clicked.
  bool GuiButton(Area area, std::string_view text, const Style& style);
  // Answers the text as the user has left it.
  std::string GuiTextField(Area area, std::string_view text, const Style& style);
  // A text that can be scrolled when it is taller than the area.
  void GuiScrollingText(Area area, std::string_view text, const Style& style);
  // A titled panel; `fill` asks for what is in it, below a title bar of kGuiTitleHeight.
  void GuiWindow(Area area, std::string_view title, const std::function<void()>& fill);
  static constexpr float kGuiTitleHeight = 48;
  // An area laid out in design pixels, in the screen pixels of this screen: such controls keep their place
  // among the template's own at every size of the screen.
  Area FromDesign(Area area) const;

  // An override calls these.
  void Update() override;
  void OnDisable() override;

 private:
  enum class Kind { Label, Button, TextField, ScrollingText, Panel };

  struct Control {
    Kind kind;
    Ref<Node> node;
    Ref<Text> text;
    bool clicked = false;
    std::string lastAnswer;
  };

  Control& Next(Kind kind, Area area, const Style& style);
  Control Build(Kind kind, std::size_t index);
  void DropFrom(std::size_t index);

  Ref<Node> canvas_;
  std::vector<Control> controls_;
  std::size_t used_ = 0;
  Vec2 origin_{0};
};

}  // namespace engine
