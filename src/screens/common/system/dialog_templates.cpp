#include "engine/ui/canvas.h"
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
    const float border = -label->GetNode().transform.size.y;
    GetNode().transform.size.y =
        std::clamp(std::ceil(label->PreferredHeight()) + border + 1, shortest, tallest);
  }
};

void FitHeight(Node& node, Text& label, float tallest) {
  auto& fitter = node.Add<HeightFitter>();
  fitter.label = label;
  fitter.shortest = node.transform.size.y;
  fitter.tallest = tallest;
}

}  // namespace

void BuildMessageBox(Node& root) {
  constexpr float kAbove = 88;
  constexpr float kBelow = 152;
  constexpr float kButtonY = kMargin + kTouchSize / 2;

  auto& box = root.Add<MessageBox>();
  box._canvas = {MakeCanvas(root, kMessageOrder).Get<Canvas>()};
  const DialogParts dialog = Dialog(root, {.size = {624, 368}});
  Node& panel = *dialog.panel;
  box._back = dialog.backdrop->GetNode();
  box._messageGroup = panel;

  Picture(panel, "system/badge", {.anchor = kTop});
  box._exitBtnImage = Picture(panel, "system/close", {.at = {-24, -24}, .anchor = kTopRight});
  MakePressable(box._exitBtnImage->GetNode(), Bind(box, "ClickExitBtn"));

  box._notifyText = Label(
      panel, {.at = {0, (kBelow - kAbove) / 2}, .size = {kFill - 2 * kMargin, kFill - kAbove - kBelow}});
  box._notifyText->lineSpacing = 1.15f;
  box._notifyText->minFontSize = kCaption.size;
  FitHeight(panel, *box._notifyText, 960);

  Node& buttons =
      Group(panel, "Buttons", {.at = {0, kButtonY}, .size = {kFill, kTouchSize}, .anchor = kBottom});
  buttons.Add<HorizontalLayoutGroup>().spacing = 24;
  const auto addButton = [&](Face face, const char* handler) {
    return PushButton(buttons,
                      {.size = {264, kTouchSize}, .face = face, .text = " ", .click = Bind(box, handler)});
  };
  const ButtonParts cancel = addButton(Face::Wood, "ClickCancelBtn");
  const ButtonParts confirm = addButton(Face::Amber, "ClickConfirmBtn");
  box._cancelBtsGroup = cancel.node;
  box._cancelText = cancel.label;
  box._confirmBtsGroup = confirm.node;
  box._confirmText = confirm.label;
  box._progressImage =
      Picture(panel, "common/spinner",
              {.at = {0, kButtonY + 8}, .size = {72, 72}, .anchor = kBottom, .color = kAmber});
}

void BuildLoadingBlock(Node& root) {
  auto& block = root.Add<LoadingBlockUI>();
  Node& lock = Group(MakeCanvas(root, kBlockOrder), "Lock", {.hidden = true});
  block.objLock = lock;
  Picture(lock, {}, {.size = kFillParent, .color = kEspresso.WithAlpha(0.5f)}).raycastTarget = true;
  Node& card = Card(lock, {.size = {224, 192}, .color = kRosewood, .radius = 32});
  Figure(card, "waiting", {0, 0}, "idle").realTime = true;
}

void BuildToast(Node& root) {
  auto& toast = root.Add<InstanceMessage>();
  Node& strip = Group(MakeCanvas(root, kToastOrder), "Strip",
                      {.at = {0, 288}, .size = {kContentWidth, 96}, .anchor = kBottom, .hidden = true});
  Image& rim = Plate(strip, {.color = kAmber, .radius = 32});
  Image& plate = Plate(strip, {.size = kFillParent - 6.0f, .color = kEspresso, .radius = 29});
  Text& label = Label(strip, {.size = kFillParent - Vec2(2 * kMargin, 48), .style = kBody.In(kCream)});
  FitHeight(strip, label, 240);

  toast._uiGroup = strip;
  toast._messageText = label;
  toast._alphaObjectList = {rim, plate, label};
  toast._appearTweenType = EaseType::easeOutCubic;
  toast._disAppearTweenType = EaseType::easeInCubic;
}

}  // namespace Melvo
