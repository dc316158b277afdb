/*
 * Builds the message box, the loading block and the toast, each on a canvas of its own, and links
 * their parts to the component that runs them. The text of a box or toast can change after
 * building, so two fitters adjust the heights in LateUpdate: HeightFitter for the toast's strip,
 * MessageFitter for the box's panel and its scrolling content.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "screens/common/motion_kit.h"
#include "screens/common/system/system_templates.h"
#include "ui/dialogs/instance_message.h"
#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box.h"

namespace Melvo {
namespace {

using namespace kit;

// A question must be answerable while the game waits, and a toast shows over both.
constexpr int kBlockOrder = kSystemOrder;
constexpr int kMessageOrder = kSystemOrder + 100;
constexpr int kToastOrder = kSystemOrder + 200;

// Makes its node as high as the label that fills it needs. Beyond `tallest` the label shrinks its words.
class HeightFitter : public Component {
 public:
  Link<Text> label;
  float shortest = 0;
  float tallest = 0;

 private:
  void LateUpdate() override {
    // The label is stretched over its node, so its own size is the negative of the space around
    // it: -48 means a border of 48.
    const float border = -label->GetNode().transform.size.y;
    GetNode().transform.size.y =
        std::clamp(std::ceil(label->PreferredHeight()) + border + 1, shortest, tallest);
  }
};

void FitHeight(Node& node, Text& label, float tallest) {
  auto& fitter = node.Add<HeightFitter>();
  fitter.label = label;
  // The height that the node was built with becomes its lower limit, so set it before this call.
  // It must not exceed `tallest`, as std::clamp needs ordered limits.
  fitter.shortest = node.transform.size.y;
  fitter.tallest = tallest;
}

// Makes the message box as high as its text needs, up to the height of the screen. Beyond that the text
// shrinks down to the smallest size of the look, and what still does not fit scrolls.
class MessageFitter : public Component {
 public:
  Link<Text> label;  // fills the content of `view`
  Link<ScrollView> view;
  float shortest = 0;  // of the panel, and what the panel has besides the text
  float border = 0;

 private:
  // Kept because LateUpdate overwrites the label's font size while it measures.
  void Awake() override { largest_ = label->fontSize; }

  void LateUpdate() override {
    Node& panel = GetNode();
    // The lower limit wins on a very low screen, which also keeps the limits of the clamp below in
    // order. A parent 1280 high gives 1216.
    const float tallest = std::max(shortest, panel.Parent()->Size().y - 2 * kMargin);
    const Input input{label->GetText(), view->GetNode().Size().x, tallest};
    // Measuring is repeated only when the text, the width or the available height has changed.
    // Anything else that comes to affect the fit must join Input, or the box keeps its old height.
    if (input == last_) return;
    const bool newText = input.text != last_.text;
    last_ = input;

    Text& text = *label;
    const float room = tallest - border;
    text.fontSize = largest_;
    text.bestFit = true;
    float height = std::ceil(text.PreferredHeight()) + 1;
    // Say the room is 952 and the text needs 1100 at the largest size. If it needs 700 at the
    // smallest, the height becomes 952 and best fit picks a size between. If it needs 1300 even
    // then, it stays at the smallest size and the content becomes 1300 high, to be scrolled.
    if (height > room) {
      text.fontSize = text.minFontSize;
      const float smallest = std::ceil(text.PreferredHeight()) + 1;
      if (smallest > room) {
        height = smallest;
        text.bestFit = false;
      } else {
        height = room;
        // The measurement above left the smallest size in place, so the upper limit for best fit
        // is put back.
        text.fontSize = largest_;
      }
    }
    panel.transform.size.y = std::clamp(height + border, shortest, tallest);
    Node& content = *view->content;
    // The content is never lower than the view. A text 60 high leaves the panel at its shortest,
    // 368, and with a border of 264 the content is 104.
    content.transform.size.y = std::max(height, panel.transform.size.y - border);
    view->ContentResized();
    // A new message starts at its top, while a mere change of size keeps the reader's place. It
    // follows ContentResized because the position is relative to the new height.
    if (newText) view->SetVerticalNormalizedPosition(1);
  }

  struct Input {
    std::string text;
    float width = 0, tallest = 0;
    bool operator==(const Input&) const = default;
  };
  Input last_;
  float largest_ = 0;
};

}  // namespace

void BuildMessageBox(Node& root) {
  // The badge lies inside the card, so that over another dialog it hides none of that one's title.
  constexpr float kBadgeSize = 80;
  constexpr float kAbove = 16 + kBadgeSize + 16;
  constexpr float kBelow = 152;
  // The buttons reach from 32 to 120 above the panel's bottom edge, which leaves 32 between them
  // and the text, as kBelow is 152.
  constexpr float kButtonY = kMargin + kTouchSize / 2;

  auto& box = root.Add<MessageBox>();
  box._canvas = {MakeCanvas(root, kMessageOrder).Get<Canvas>()};
  const DialogParts dialog = Dialog(root, {.size = {624, 368}});
  Node& panel = *dialog.panel;
  box._back = dialog.backdrop->GetNode();
  box._messageGroup = panel;

  Picture(panel, "system/badge", {.at = {0, -16 - kBadgeSize / 2}, .size = Vec2(kBadgeSize), .anchor = kTop});
  box._exitBtnImage = Picture(panel, "system/close", {.at = {-24, -24}, .anchor = kTopRight});
  MakePressable(box._exitBtnImage->GetNode(), Bind(box, "ClickExitBtn"));

  // The space below is larger than the space above, so the view's middle lies (152 - 112) / 2 = 20
  // above the panel's.
  ScrollView& view = ScrollArea(
      panel, {.at = {0, (kBelow - kAbove) / 2}, .size = {kFill - 2 * kMargin, kFill - kAbove - kBelow}});
  view.movement = ScrollView::Movement::Clamped;
  box._notifyText = Label(*view.content, {.size = kFillParent});
  box._notifyText->lineSpacing = 1.15f;
  box._notifyText->minFontSize = kCaption.size;
  auto& fitter = panel.Add<MessageFitter>();
  fitter.label = box._notifyText;
  fitter.view = view;
  fitter.shortest = panel.transform.size.y;
  // Must equal what the view leaves free above and below, or the content and the view would differ
  // in height.
  fitter.border = kAbove + kBelow;

  Node& buttons =
      Group(panel, "Buttons", {.at = {0, kButtonY}, .size = {kFill, kTouchSize}, .anchor = kBottom});
  buttons.Add<HorizontalLayoutGroup>().spacing = 24;
  const auto addButton = [&](Face face, const char* handler) {
    // The text is blank because the box receives both labels below and sets the words itself. Two
    // buttons and their spacing take 552 of the panel's 624.
    return PushButton(buttons,
                      {.size = {264, kTouchSize}, .face = face, .text = " ", .click = Bind(box, handler)});
  };
  const ButtonParts cancel = addButton(Face::Wood, "ClickCancelBtn");
  const ButtonParts confirm = addButton(Face::Amber, "ClickConfirmBtn");
  box._cancelBtsGroup = cancel.node;
  box._cancelText = cancel.label;
  box._confirmBtsGroup = confirm.node;
  box._confirmText = confirm.label;
  // The spinner lies over the place of the buttons, so the two are not meant to show together.
  box._progressImage =
      Picture(panel, "common/spinner",
              {.at = {0, kButtonY + 8}, .size = {72, 72}, .anchor = kBottom, .color = kAmber});
}

void BuildLoadingBlock(Node& root) {
  auto& block = root.Add<LoadingBlockUI>();
  Node& lock = Group(MakeCanvas(root, kBlockOrder), "Lock", {.hidden = true});
  block.objLock = lock;
  // Covers the whole canvas and takes the touches, so nothing beneath can be pressed while the
  // lock is shown.
  Picture(lock, {}, {.size = kFillParent, .color = kEspresso.WithAlpha(0.5f)}).raycastTarget = true;
  Node& card = Card(lock, {.size = {224, 192}, .color = kRosewood, .radius = 32});
  Figure(card, "waiting", {0, 0}, "idle").realTime = true;
}

void BuildToast(Node& root) {
  auto& toast = root.Add<InstanceMessage>();
  Node& strip = Group(MakeCanvas(root, kToastOrder), "Strip",
                      {.at = {0, 288}, .size = {kContentWidth, 96}, .anchor = kBottom, .hidden = true});
  Image& rim = Plate(strip, {.color = kAmber, .radius = 32});
  // Being 6 smaller in each direction, the plate leaves a rim of 3 all round, and its radius of 32
  // - 3 = 29 keeps the corners even. It must come after the rim to lie on top of it.
  Image& plate = Plate(strip, {.size = kFillParent - 6.0f, .color = kEspresso, .radius = 29});
  Text& label = Label(strip, {.size = kFillParent - Vec2(2 * kMargin, 48), .style = kBody.In(kCream)});
  // The strip grows from 96 up to 240: a text 60.2 high gives 61 + 48 + 1 = 110.
  FitHeight(strip, label, 240);

  toast._uiGroup = strip;
  toast._messageText = label;
  toast._alphaObjectList = {rim, plate, label};
  toast._appearTweenType = EaseType::easeOutCubic;
  toast._disAppearTweenType = EaseType::easeInCubic;
}

}  // namespace Melvo
