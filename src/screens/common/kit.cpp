/*
 * Builds the user interface pieces that screens are made of. Nearly all go through Place, which
 * adds the child node and turns sizes near kFill into stretched anchors; images are then added by
 * AddImage with touches off, and pieces that must stop or take touches turn them on. Larger pieces
 * are put together from smaller ones: a dialog from a picture, a card, a label and a button.
 * Children are added from back to front.
 */
#include "screens/common/kit.h"

#include "data/state/music_info_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "scenes/camera_manager.h"
#include "screens/common/dialog_pop_up.h"

namespace Melvo::kit {
namespace {

constexpr float kLineHeight = 1.35f;  // of the text size
constexpr float kSmallestText = 20;

template <class Options>
Node& Place(Node& parent, std::string name, const Options& options, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  Transform& transform = node.transform;
  transform.MoveTo(options.at);
  transform.AnchorAt(options.anchor);
  transform.size = size;
  for (int axis = 0; axis < 2; ++axis) {
    // Half of kFill tells a stretched axis from a plain size, which leaves room to add or take a
    // border. `kFill - 16` ends as -16 with the anchors at both edges, so the node is 16 smaller
    // than its parent; `kFill + 48` makes it 48 larger.
    if (size[axis] < kFill / 2) continue;
    transform.anchorMin[axis] = 0;
    transform.anchorMax[axis] = 1;
    transform.size[axis] -= kFill;
  }
  return node;
}

Image& AddImage(Node& node, SpritePtr sprite, Color color) {
  Image& image = node.Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  // Decoration must not catch touches meant for what lies behind it.
  image.raycastTarget = false;
  return image;
}

struct FaceLook {
  std::string_view sprite;
  Color ink;
};

FaceLook LookOf(Face face) {
  switch (face) {
    case Face::Amber: return {"common/button_amber", kEspresso};
    case Face::Teal: return {"common/button_teal", kEspresso};
    case Face::Cream: return {"common/button_cream", kRosewood};
    case Face::Wood: return {"common/button_wood", kCream};
    case Face::Locked: return {"common/button_locked", kRosewood};
    case Face::Plain: break;
  }
  // Plain ends here, with a white face that can be tinted.
  return {"common/button_white", kEspresso};
}

// Keeps a button's icon and caption together in its middle, and the caption within the button.
class CaptionFitter : public Component {
 public:
  static constexpr float kGap = 8;
  static constexpr float kPadding = 16;

  Link<Node> icon;
  Link<Text> caption;

 private:
  // Runs every frame, so that the pair stays centred when the caption changes or the icon is
  // hidden. An icon 40 wide and a caption that prefers 99 give a lead of 48 and a width of 100:
  // the caption's centre goes to 24 and the icon's to -54, so together they span -74 to 74 with a
  // gap of 8.
  void LateUpdate() override {
    const float lead = icon->IsActiveSelf() ? icon->transform.size.x + kGap : 0;
    // The caption gives way, not the icon: in a button 200 wide, with a lead of 48, it gets at
    // most 120.
    const float width = std::min(caption->PreferredWidth() + 1, GetNode().Size().x - 2 * kPadding - lead);
    Transform& text = caption->GetNode().transform;
    text.size.x = width;
    text.position.x = lead / 2;
    icon->transform.position.x = -(width + kGap) / 2;
  }
};

}  // namespace

Node& Group(Node& parent, std::string name, const GroupOptions& options) {
  Node& node = Place(parent, std::move(name), options, options.size);
  node.SetActive(!options.hidden);
  return node;
}

Node& MakeCanvas(Node& node, int order) {
  Canvas& canvas = node.Add<Canvas>();
  canvas.sortingLayer = kForwardLayer;
  canvas.sortingOrder = order;
  canvas.overrideSorting = true;
  node.transform.Stretch();
  node.Add<CanvasCamera>();
  return node;
}

Image& Picture(Node& parent, std::string_view sprite, const PictureOptions& options) {
  // An empty name loads nothing and leaves a flat area of colour, as the dialog's backdrop uses
  // it.
  SpritePtr loaded = sprite.empty() ? nullptr : LoadSprite(sprite);
  // The sprite's own size is taken only if both width and height are 0.
  const Vec2 size = loaded && options.size == Vec2(0) ? loaded->size : options.size;
  // The node is named after the last part of the path, "star" for "common/star". Without a slash,
  // rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  Node& node = Place(parent, std::string(sprite.substr(sprite.rfind('/') + 1)), options, size);
  node.SetActive(!options.hidden);
  return AddImage(node, std::move(loaded), options.color);
}

Image& Plate(Node& parent, const PlateOptions& options) {
  constexpr float kSpriteRadius = 32;
  Image& plate =
      AddImage(Place(parent, "Plate", options, options.size), LoadSprite("common/pill"), options.color);
  // Scales the sprite's corners to the radius asked for: 24 gives 24 / 32 = 0.75.
  plate.borderScale = options.radius / kSpriteRadius;
  return plate;
}

Node& Card(Node& parent, const PlateOptions& options) {
  constexpr float kShadowSpread = 48;
  Node& card = Place(parent, "Card", options, options.size);
  Picture(card, "common/shadow",
          {.at = {0, -6}, .size = kFillParent + kShadowSpread, .color = kWhite.WithAlpha(0.45f)});
  // Only the plate stops touches; those on the shadow's rim outside it pass through.
  Plate(card, {.color = options.color, .radius = options.radius}).raycastTarget = true;
  return card;
}

Node& Wall(Node& parent) {
  Node& wall = Group(parent, "Wall");
  AddImage(wall, nullptr, kEspresso);
  Picture(wall, "common/fade", {.size = kFillParent, .color = kRosewood});
  Picture(wall, "common/glow",
          {.at = {0, -160}, .size = {1400, 1200}, .anchor = kTop, .color = kAmber.WithAlpha(0.16f)});
  return wall;
}

UI::CommonText& Label(Node& parent, const LabelOptions& options) {
  const TextStyle& style = options.style;
  const bool oneLine = options.size.y == 0;
  // With no height given, the line's height follows from the text: size 30 gives 40.5, rounded up
  // to 41.
  const Vec2 size(options.size.x, oneLine ? std::ceil(style.size * kLineHeight) : options.size.y);
  auto& label =
      Place(parent, options.key.empty() ? "Label" : options.key, options, size).Add<UI::CommonText>();
  label.fontSize = style.size;
  label.color = style.color;
  if (style.shadow) label.shadow = {kEspresso.WithAlpha(0.7f), {0, -std::ceil(style.size / 16)}};
  label.alignment = options.align;
  label.wrap = !oneLine;
  label.bestFit = options.fit == TextFit::Shrink;
  // Keeps the lower limit from exceeding the style's own size: a text of 16 has a limit of 16, not
  // 20.
  label.minFontSize = std::min(kSmallestText, style.size);
  label._ellipsisMode = options.fit == TextFit::Ellipsis;
  label._language = options.key;
  label.SetText(options.text);
  return label;
}

UI::CommonButton& MakePressable(Node& node, Binding click) {
  // An image made by AddImage ignores touches until this turns them on. A node that draws nothing
  // gets a bare Graphic to be touched by.
  if (Graphic* graphic = node.Get<Graphic>()) {
    graphic->raycastTarget = true;
  } else {
    node.Add<Graphic>();
  }
  auto& button = node.Add<UI::CommonButton>();
  button._animationObjList = {node};
  // No button has a long click, and a slow finger must not lose its click to one.
  button._longClickDuration = std::numeric_limits<float>::infinity();
  // Without a binding the button is still made, and a handler can be added to it later.
  if (click.IsSet()) button._onClickEvent.Add(std::move(click));
  return button;
}

ButtonParts PushButton(Node& parent, const ButtonOptions& options) {
  constexpr Vec2 kAboveTheLip{0, 3};
  const FaceLook look = LookOf(options.face);
  const bool hasCaption = !options.key.empty() || !options.text.empty();

  // The node takes its handler's name, or "Button" if nothing is bound.
  Node& node = Place(parent, options.click.IsSet() ? options.click.handler : "Button", options, options.size);
  ButtonParts parts{.node = node, .face = AddImage(node, LoadSprite(look.sprite), kWhite)};
  // Below touch height the face's corners shrink in proportion, and above it they keep their own
  // size.
  parts.face->borderScale = std::min(1.0f, options.size.y / kTouchSize);
  // Must follow the face's AddImage, since MakePressable looks for a Graphic on the node.
  parts.button = MakePressable(node, options.click);
  // A button drawn smaller than a finger still takes a finger's room.
  if (options.size.x < kTouchSize || options.size.y < kTouchSize) {
    Group(node, "Reach", {.size = glm::max(options.size, Vec2(kTouchSize))}).Add<Graphic>();
  }

  if (!options.icon.empty()) {
    // Beside a caption the icon follows the text size; alone it takes 0.55 of the shorter side,
    // 39.6 in a 72 by 72 button.
    const float side =
        hasCaption ? options.style.size * 1.25f : std::min(options.size.x, options.size.y) * 0.55f;
    // Only the "common/icon_" sprites are tinted with the ink; others keep their own colours under
    // white.
    const Color color = options.icon.starts_with("common/icon_") ? look.ink : kWhite;
    parts.icon = Picture(node, options.icon, {.at = kAboveTheLip, .size = Vec2(side), .color = color});
  }
  if (hasCaption) {
    parts.label = Label(node, {.at = kAboveTheLip,
                               .size = {options.size.x - 2 * CaptionFitter::kPadding, 0},
                               .key = options.key,
                               .text = options.text,
                               .style = options.style.In(look.ink)});
  }
  // An icon or a caption alone is already centred, so only the pair needs fitting.
  if (parts.icon && parts.label) {
    auto& fitter = node.Add<CaptionFitter>();
    fitter.icon = parts.icon->GetNode();
    fitter.caption = parts.label;
  }
  return parts;
}

Image& Gauge(Node& parent, const GaugeOptions& options) {
  // Half the height rounds the ends fully, so the height has to be a plain number and not kFill.
  const float radius = options.size.y / 2;
  Image& track = Plate(parent, {options.at, options.size, options.anchor, options.track, radius});
  Image& bar = Plate(track.GetNode(), {.color = options.color, .radius = radius});
  bar.fill = Image::Fill::Horizontal;
  bar.fillAmount = 0;
  return bar;
}

DialogParts Dialog(Node& root, const DialogOptions& options) {
  constexpr float kDimming = 0.6f;
  DialogParts parts;
  parts.backdrop = Picture(root, {}, {.size = kFillParent, .color = kShade.WithAlpha(kDimming)});
  // Turned on here, because Picture lets touches through to the screen behind.
  parts.backdrop->raycastTarget = true;
  parts.panel = Card(root, {.at = options.at, .size = options.size, .radius = 32});
  if (!options.titleKey.empty()) {
    // A touch size is left free on both sides, which keeps the title centred and clear of the
    // close button.
    Label(*parts.panel, {.at = {0, -kDialogTitleHeight / 2 - 8},
                         .size = {kFill - 2 * kTouchSize, 0},
                         .anchor = kTop,
                         .key = options.titleKey,
                         .style = kHeadline});
  }
  if (options.close.IsSet()) {
    // The centre lies 24 inside the corner and half the button is 36, so it juts 12 beyond the
    // panel on both axes.
    parts.close = PushButton(*parts.panel, {.at = {-24, -24},
                                            .size = {72, 72},
                                            .anchor = kTopRight,
                                            .face = Face::Wood,
                                            .icon = "common/icon_close",
                                            .click = options.close});
  }
  return parts;
}

Node& DressDialog(DialogPopUp& popup, const DialogOptions& options) {
  const DialogParts dialog = Dialog(popup.GetNode(), options);
  // Show and Dismiss use both links, so a popup must be dressed before it is first opened.
  popup.objMainUIGroup = dialog.panel;
  popup._bgImage = dialog.backdrop;
  return *dialog.panel;
}

void MarkRow::Show(int count) const {
  group->SetActive(true);
  ShowFirst(on, count);
}

MarkRow Marks(Node& parent, Mark mark, const MarkRowOptions& options) {
  using GameData::kMaxPoints;
  const std::string sprite = mark == Mark::Star ? "common/star" : "common/crown";
  const float step = options.size + options.gap;
  // Three marks of 48 with gaps of 8 take 3 * 56 - 8 = 160, with centres at -56, 0 and 56.
  MarkRow row{.group = Place(parent, "Marks", options, {kMaxPoints * step - options.gap, options.size})};
  for (int i = 0; i < kMaxPoints; ++i) {
    PictureOptions place{.at = {(i - (kMaxPoints - 1) / 2.0f) * step, 0}, .size = Vec2(options.size)};
    row.off.emplace_back(Picture(*row.group, sprite + "_empty", place).GetNode());
    // The same place serves both pictures; only the filled one, added second and so on top, starts
    // hidden.
    place.hidden = true;
    row.on.emplace_back(Picture(*row.group, sprite, place).GetNode());
  }
  return row;
}

void ShowFirst(const std::vector<Ref<Node>>& nodes, int count) {
  // A count of 0 or less hides all nodes, and one beyond the list shows them all.
  for (int i = 0; const Ref<Node>& node : nodes) node->SetActive(i++ < count);
}

ScrollView& ScrollArea(Node& parent, const GroupOptions& options) {
  Node& viewport = Group(parent, "Scroll", options);
  // Gives the viewport itself something to touch where no item lies.
  viewport.Add<Graphic>();
  viewport.Add<RectMask>();
  ScrollView& view = viewport.Add<ScrollView>();
  view.AddContent();
  return view;
}

}  // namespace Melvo::kit
