/*
 * Opens a list of options over the root canvas when clicked, and reports a new choice through
 * onValueChanged. The list is a layer whose own button closes it, with a button row for each
 * option on top. LateUpdate compares the caption with the chosen option, so changes to either need
 * no refresh of their own.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace engine {

void Dropdown::SetValue(int value) {
  // The lower bound is applied last, so that without options, where the upper one is -1, the value
  // becomes 0.
  value = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
  if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  const Canvas* canvas = Canvas::RootOf(GetNode());
  if (list_ || !canvas || options.empty()) return;
  list_ = plain_look::AddTopLayer(canvas->GetNode(), "Dropdown list");
  list_->Add<Graphic>();
  list_->Add<Button>().onClick.Add(this, &Dropdown::Hide);

  const Rect area = ListArea();
  const Vec2 rowSize(area.Width(), area.Height() / static_cast<float>(options.size()));
  for (int index = 0; index < std::ssize(options); ++index) {
    // Y points up, so rows are counted down from the top edge: with a top of 300 and rows of 100,
    // row 0 starts at 200.
    const Vec2 corner(area.min.x, area.max.y - static_cast<float>(index + 1) * rowSize.y);
    AddRow(index, {corner, corner + rowSize});
  }
}

void Dropdown::Hide() {
  if (list_) list_->DestroyNow();
}

// Below the control, moved up and made shorter as far as the screen demands.
Rect Dropdown::ListArea() const {
  const Affine toList = list_->LocalToWorld().Inverse() * GetNode().LocalToWorld();
  const Rect own{toList(GetNode().LocalRect().min), toList(GetNode().LocalRect().max)};
  const Rect screen = list_->LocalRect();
  // Ten options of height 30 need 300; on a screen of 200 the list gets 200, and Show makes each
  // row 20 high.
  const float height = std::min(own.Height() * static_cast<float>(options.size()), screen.Height());
  const float bottom = std::max(own.min.y - height, screen.min.y);
  return {{own.min.x, bottom}, {own.max.x, bottom + height}};
}

void Dropdown::AddRow(int index, const Rect& area) {
  Node& row = plain_look::AddBox(*list_, options[index], index == value_ ? chosenRowColor : rowColor);
  row.transform.MoveTo(area.Center());
  row.transform.size = area.Size();
  row.Add<Button>().onClick.Add(this, [this, index] {
    Hide();
    SetValue(index);
  });
  Text& text = plain_look::AddCaption(row);
  text.font = caption->font;
  text.fontSize = caption->fontSize;
  text.color = rowTextColor;
  text.SetText(options[index]);
}

void Dropdown::LateUpdate() {
  Selectable::LateUpdate();
  // The options may have shrunk since the choice was made; the caption is then emptied.
  const std::string_view chosen = value_ < std::ssize(options) ? options[value_] : std::string_view();
  if (caption->GetText() != chosen) caption->SetText(std::string(chosen));
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // Not at once: its canvas may be in the middle of being hidden or destroyed.
  if (list_) std::exchange(list_, nullptr)->Destroy();
}

}  // namespace engine
