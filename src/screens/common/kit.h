#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "screens/common/look.h"
#include "ui/text/common_text.h"
#include "ui/widgets/common_button.h"

namespace Melvo {
class DialogPopUp;
}

// The pieces that templates are built from. Each adds a child to `parent`, `size` large, with its centre
// `at` so far from the parent's `anchor` point; y points up.
namespace Melvo::kit {

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// As a width or height: the parent's. Take from it to leave a border: `kFill - 2 * kMargin`.
inline constexpr float kFill = 100'000;
inline constexpr Vec2 kFillParent{kFill, kFill};

struct GroupOptions {
  Vec2 at{0};
  Vec2 size = kFillParent;
  Vec2 anchor = kCenter;
  bool hidden = false;
};
// An empty node, to show, hide or move several things as one.
Node& Group(Node& parent, std::string name, const GroupOptions& options = {});

// Makes `node` a canvas on the default camera, or within a canvas a layer with an order of its own.
Node& MakeCanvas(Node& node, int order);

struct PictureOptions {
  Vec2 at{0};
  Vec2 size{0};  // none: the sprite's own
  Vec2 anchor = kCenter;
  Color color = kWhite;
  bool hidden = false;
};
// `sprite` is like "common/star". Touches pass through it.
Image& Picture(Node& parent, std::string_view sprite, const PictureOptions& options = {});

struct PlateOptions {
  Vec2 at{0};
  Vec2 size = kFillParent;
  Vec2 anchor = kCenter;
  Color color = kCream;
  float radius = 24;
};
// A flat area with round corners. Touches pass through it.
Image& Plate(Node& parent, const PlateOptions& options = {});
// A plate with a soft shadow, which stops touches. Answers the node to fill.
Node& Card(Node& parent, const PlateOptions& options = {});
// The warm dark wall behind a screen.
Node& Wall(Node& parent);

enum class TextFit { Shrink, Ellipsis, Overflow };

struct LabelOptions {
  Vec2 at{0};
  Vec2 size{kFill - 2 * kMargin, 0};  // no height: one line
  Vec2 anchor = kCenter;
  std::string key;   // of the language table
  std::string text;  // shown as it is
  TextStyle style = kBody;
  Alignment align = Alignment::Center;
  TextFit fit = TextFit::Shrink;
};
UI::CommonText& Label(Node& parent, const LabelOptions& options = {});

// Amber is for the main action and teal for the second; Wood lies on dark ground. Plain is for tinting.
enum class Face { Amber, Teal, Cream, Wood, Locked, Plain };

struct ButtonOptions {
  Vec2 at{0};
  Vec2 size{kTouchSize, kTouchSize};
  Vec2 anchor = kCenter;
  Face face = Face::Amber;
  std::string icon;  // a sprite; the "common/icon_" ones take the caption's colour
  std::string key;
  std::string text;  // " " makes room for a caption that is set later
  TextStyle style = kBody;
  Binding click;
};
struct ButtonParts {
  Ref<Node> node;
  Ref<UI::CommonButton> button;
  Ref<Image> face;
  Ref<Image> icon;            // if it has one
  Ref<UI::CommonText> label;  // if it has one
};
// With an icon, a caption, or both side by side.
ButtonParts PushButton(Node& parent, const ButtonOptions& options);
// Makes the whole of a node a button.
UI::CommonButton& MakePressable(Node& node, Binding click);

struct GaugeOptions {
  Vec2 at{0};
  Vec2 size{480, 24};
  Vec2 anchor = kCenter;
  Color color = kAmber;
  Color track = kSand;
};
// Answers the bar, whose `fillAmount` starts at 0. The track is its node's parent.
Image& Gauge(Node& parent, const GaugeOptions& options = {});

struct DialogOptions {
  Vec2 at{0};  // of the panel, from the middle of the screen
  Vec2 size{600, 480};
  std::string titleKey;
  Binding close;  // none: no close button
};
struct DialogParts {
  Ref<Image> backdrop;
  Ref<Node> panel;
  ButtonParts close;
};
// The room that a dialog's title takes at the top of its panel.
inline constexpr float kDialogTitleHeight = 120;
// A card in the middle of a dimmed screen that stops touches. `root` fills the screen.
DialogParts Dialog(Node& root, const DialogOptions& options);
// The same on a popup's node, as its body and backdrop. Answers the panel to fill.
Node& DressDialog(DialogPopUp& popup, const DialogOptions& options);

enum class Mark { Star, Crown };

struct MarkRowOptions {
  Vec2 at{0};
  Vec2 anchor = kCenter;
  float size = 48;  // of one mark
  float gap = 8;
};
// Three stars or crowns: empty places, and over them the filled marks, hidden at first.
struct MarkRow {
  Ref<Node> group;
  std::vector<Ref<Node>> off;
  std::vector<Ref<Node>> on;

  // Shows the row with its first `count` marks filled.
  void Show(int count) const;
  void Hide() const { group->SetActive(false); }
};
MarkRow Marks(Node& parent, Mark mark, const MarkRowOptions& options = {});

// Shows the first `count` nodes, and hides the others.
void ShowFirst(const std::vector<Ref<Node>>& nodes, int count);

// A clipped area that scrolls vertically; its `content` is made too.
ScrollView& ScrollArea(Node& parent, const GroupOptions& options = {});

}  // namespace Melvo::kit
