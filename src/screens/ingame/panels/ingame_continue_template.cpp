/*
 * Lays out the dialog that offers to continue a run and hands its parts to IngameContinueUI. The
 * card holds the target marks, the timer and three buttons that share one area, and the component
 * later decides which of them are visible. Nothing here depends on the offer's contents; texts and
 * colours that do are set on opening.
 */
#include "screens/common/motion_kit.h"
#include "screens/ingame/panels/ingame_continue_ui.h"

namespace Melvo {
namespace {

using namespace kit;

// Two half buttons of width 272 at x -144 and 144 leave a gap of 16 and together span 560, the
// width of the free button.
constexpr float kButtonsY = -216;
constexpr Vec2 kHalfButton{272, 104};

void BuildTarget(IngameContinueUI& offer, Node& card) {
  Node& stage =
      Plate(card, {.at = {0, 96}, .size = {kFill - 2 * kMargin, 192}, .color = kRosewood}).GetNode();
  Picture(stage, "common/glow", {.size = {544, 192}, .color = kAmber.WithAlpha(0.5f)});
  // Both rows are built in the same place. ShowTarget hides the two and then shows one.
  offer._starIcons = Marks(stage, Mark::Star, {.size = 128, .gap = 24});
  offer._crownIcons = Marks(stage, Mark::Crown, {.size = 128, .gap = 24});
  offer._messageText = Label(card, {.at = {0, -56}, .size = {kFill - 2 * kMargin, 88}});
}

void BuildTimer(IngameContinueUI& offer, Node& card) {
  // The clock and the gauge share a group so that the tutorial can hide them together.
  Node& timer = Group(card, "Timer", {.at = {0, -120}, .size = {kFill - 2 * kMargin, 40}});
  Picture(timer, "common/icon_clock", {.at = {20, 0}, .size = {48, 48}, .anchor = kLeft, .color = kQuietInk});
  offer._timeGaugeImage = Gauge(timer, {.at = {28, 0}, .size = {504, 24}, .color = kTeal});
  offer._timeGaugeGroup = timer;
}

void BuildGoldButton(IngameContinueUI& offer, Node& card) {
  // The caption is a blank for now; ShowButtons writes the price into it.
  const ButtonParts gold = PushButton(card, {.at = {144, kButtonsY},
                                             .size = kHalfButton,
                                             .icon = "common/coin",
                                             .text = " ",
                                             .click = Bind(offer, "OnClickItem")});
  // The parts are kept one by one because ShowButtons tints the face, the icon and the caption
  // separately.
  offer._itemBtnObject = gold.node;
  offer._ContinueBtnBGImg = gold.face;
  offer._ContinueIconImg = gold.icon;
  offer._itemBtnText = gold.label;
  // All three parts share the active colour, so the caption gets its ink from the tint.
  gold.label->tint = kEspresso;
  // The inactive alphas rise from face to icon to caption, 0.3, 0.5 and 0.7, so the price stays
  // the most readable part when the player cannot pay.
  offer._ContinueActiveColor = kWhite;
  offer._ContinueInactiveBtnColor = Color::Hex(0xB4DCFF, 0.3f);
  offer._ContinueInactiveIconColor = kWhite.WithAlpha(0.5f);
  offer._ContinueInactiveTextColor = kWhite.WithAlpha(0.7f);
}

}  // namespace

void BuildIngameContinue(Node& root) {
  auto& offer = root.Add<IngameContinueUI>();
  const DialogParts dialog =
      Dialog(root, {.size = {624, 616}, .titleKey = "CONTINUE_TITLE", .close = Bind(offer, "OnClickClose")});
  Node& card = *dialog.panel;
  card.Add<PopIn>();
  // Kept so that the component can hide the cross during the first moments of an offer.
  offer._closeBtnObject = dialog.close.node;

  BuildTarget(offer, card);
  BuildTimer(offer, card);
  BuildGoldButton(offer, card);
  offer._adBtnObject = PushButton(card, {.at = {-144, kButtonsY},
                                         .size = kHalfButton,
                                         .face = Face::Teal,
                                         .icon = "common/icon_video",
                                         .key = "CONTINUE_BY_VIDEO",
                                         .click = Bind(offer, "OnClickAd")})
                           .node;
  // Takes the place of the other two in the tutorial. Its centre is 16 higher because it is 32
  // taller, so the lower edges agree: -200 - 68 and -216 - 52 are both -268.
  offer._freeBtnObject = PushButton(card, {.at = {0, kButtonsY + 16},
                                           .size = {560, 136},
                                           .icon = "common/icon_play",
                                           .key = "CONTINUE_FOR_FREE",
                                           .click = Bind(offer, "OnClickFree")})
                             .node;
}

}  // namespace Melvo
