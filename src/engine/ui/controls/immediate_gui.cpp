/*
 * Keeps real nodes behind controls that are asked for anew in every frame. Update runs OnGui, and
 * each control asked for there takes the next slot of controls_ through Next, which reuses the
 * slot if its kind still fits and otherwise rebuilds from there on. Slots that no call took are
 * dropped at the end. A click only sets a flag in its slot, which GuiButton reads and clears.
 */
#include "engine/ui/controls/immediate_gui.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/plain_look.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// Bold is an outline in the text's own colour, this many font sizes wide.
constexpr float kBoldWidth = 0.02f;

void Show(Text& label, std::string_view text) {
  if (label.GetText() != text) label.SetText(std::string(text));
}

}  // namespace

void ImmediateGui::GuiLabel(Area area, std::string_view text, const Style& style) {
  Show(*Next(Kind::Label, area, style).text, text);
}

bool ImmediateGui::GuiButton(Area area, std::string_view text, const Style& style) {
  Control& control = Next(Kind::Button, area, style);
  Show(*control.text, text);
  return std::exchange(control.clicked, false);
}

std::string ImmediateGui::GuiTextField(Area area, std::string_view text, const Style& style) {
  Control& control = Next(Kind::TextField, area, style);
  std::string& typed = control.node->Get<InputField>()->text;
  // The caller's own change comes before the user's.
  if (text != control.lastAnswer) typed = text;
  // Remembered to tell whose change comes next. After the answer "abc", a caller that passes "abc"
  // again lets further typing stand, while one that passes "x" replaces it.
  return control.lastAnswer = typed;
}

void ImmediateGui::GuiScrollingText(Area area, std::string_view text, const Style& style) {
  const Control& control = Next(Kind::ScrollingText, area, style);
  Show(*control.text, text);
  Node& content = *control.node->Get<ScrollView>()->content;
  // The text stretches with the content, so adding the difference keeps the margins: a text 96
  // high that prefers 196 makes the content 100 taller. In the next frame the difference is zero.
  content.transform.size.y += control.text->PreferredHeight() - control.text->GetNode().Size().y;
}

void ImmediateGui::GuiWindow(Area area, std::string_view title, const std::function<void()>& fill) {
  Next(Kind::Panel, area, {});
  // Windows nest by adding up: one at (10, 20) inside another at (100, 50) starts at (110, 70).
  // `fill` counts from the window's corner, so it must itself leave room for the title bar.
  const Vec2 outer = std::exchange(origin_, origin_ + Vec2(area.x, area.y));
  GuiLabel({0, 0, area.width, kGuiTitleHeight}, title, {.bold = true});
  fill();
  origin_ = outer;
}

void ImmediateGui::Update() {
  // A canvas of its own, outside this node, which may lie on another.
  if (!canvas_) canvas_ = plain_look::AddTopLayer(Scenes().PersistentRoot(), "Immediate controls");
  used_ = 0;
  origin_ = Vec2(0);
  OnGui();
  DropFrom(used_);
}

void ImmediateGui::OnDisable() {
  // The slots stay in controls_, but their nodes go with the canvas, and Next builds them again
  // after the next Update has made a new one.
  if (canvas_) canvas_->Destroy();
}

ImmediateGui::Area ImmediateGui::FromDesign(Area area) const {
  // The inverse of toDesign in Next. On a screen 1920 high with a canvas 960 high, 100 design
  // pixels become 200 here and 100 again there. It needs the canvas, which Update makes before
  // OnGui.
  const float toScreen = static_cast<float>(application::ScreenSize().y) / canvas_->Size().y;
  return {area.x * toScreen, area.y * toScreen, area.width * toScreen, area.height * toScreen};
}

ImmediateGui::Control& ImmediateGui::Next(Kind kind, Area area, const Style& style) {
  const std::size_t index = used_++;
  if (index < controls_.size() && (controls_[index].kind != kind || !controls_[index].node)) DropFrom(index);
  if (index == controls_.size()) controls_.push_back(Build(kind, index));

  // Valid only until the next call of Next, which may move the vector's elements.
  Control& control = controls_[index];
  const float toDesign = canvas_->Size().y / static_cast<float>(application::ScreenSize().y);
  plain_look::PlaceFromTopLeft(*control.node, (origin_ + Vec2(area.x, area.y)) * toDesign,
                               Vec2(area.width, area.height) * toDesign);
  Text& text = *control.text;
  text.fontSize = style.fontSize * toDesign;
  text.alignment = style.alignment;
  text.outline = {style.bold ? text.color : kClear, text.fontSize * kBoldWidth};
  return control;
}

ImmediateGui::Control ImmediateGui::Build(Kind kind, std::size_t index) {
  using namespace plain_look;
  const Color color = kind == Kind::Button ? kFace : kind == Kind::Panel ? kPanel : kWell;
  Node& node = kind == Kind::Label ? canvas_->AddChild("Label") : AddBox(*canvas_, "Control", color);
  Text& text = AddCaption(kind == Kind::ScrollingText ? node.Add<ScrollView>().AddContent() : node);
  if (kind == Kind::Button) {
    // Holds the index and not the address, as the slots move when the vector grows. Slots go only
    // from the back, so the index stays right for as long as the button exists.
    node.Add<Button>().onClick.Add(this, [this, index] { controls_[index].clicked = true; });
  } else if (kind == Kind::TextField) {
    node.Add<InputField>().display = text;
  } else if (kind == Kind::ScrollingText) {
    node.Add<RectMask>();
    // Otherwise the text would shrink to fit and leave nothing to scroll.
    text.bestFit = false;
  }
  return {kind, node, text};
}

void ImmediateGui::DropFrom(std::size_t index) {
  for (; controls_.size() > index; controls_.pop_back()) {
    if (controls_.back().node) controls_.back().node->DestroyNow();
  }
}

}  // namespace engine
