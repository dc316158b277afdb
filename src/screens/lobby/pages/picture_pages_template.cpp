// The home, shop and option pages: each a lit picture, over a card that says what there is to do.

#include "screens/common/motion_kit.h"
#include "screens/lobby/pages/home_menu_item.h"
#include "screens/lobby/pages/still_pages.h"

namespace Melvo {
namespace {

using namespace kit;

// The home card uses this height as it is and the option card is one margin lower. The shop card
// has no button and takes 160.
constexpr float kActionCardHeight = 320;

// Both nodes are children of the page, and this only refers to them, so it must not outlive the
// page.
struct PicturePage {
  Node& stage;  // the room above the card
  Node& card;
};

// Across the whole page, which is as wide as the screen, whatever its shape.
void HangGarland(Node& page) {
  constexpr float kHeight = 136;
  // The position is the picture's centre, measured from the anchored edge. The centre is 52 below
  // the page's top and half the height is 68, so the garland starts 16 above the edge.
  Image& garland = Picture(page, "lobby/garland", {.at = {0, -52}, .size = {kFill, kHeight}, .anchor = kTop});
  garland.repeatAcross = true;
}

// The same card height places both halves. A card of 160 covers the room from kMargin to kMargin +
// 160 above the page's foot, and the stage is held clear of just that much, so the two have to be
// changed together.
PicturePage BuildPicturePage(Node& page, float cardHeight) {
  Node& stage = page.AddChild("Stage");
  stage.transform.Stretch(0, kMargin, 0, cardHeight + kMargin);
  Picture(stage, "common/glow", {.size = {760, 860}, .color = kAmber.WithAlpha(0.4f)});
  HangGarland(page);
  Node& card = Card(page, {.at = {0, kMargin + cardHeight / 2},
                           .size = {kContentWidth, cardHeight},
                           .anchor = kBottom,
                           .radius = 32});
  return {stage, card};
}

// Half of the button's 96 is 48, which leaves exactly one margin between its lower edge and the
// card's.
void BuildAction(Node& card, std::string icon, std::string key, Binding click) {
  PushButton(card, {.at = {0, kMargin + 48},
                    .size = {kContentWidth - 2 * kMargin, 96},
                    .anchor = kBottom,
                    .icon = std::move(icon),
                    .key = std::move(key),
                    .click = std::move(click)});
}

}  // namespace

// The component is added before the card is filled, because the links and the play button's
// binding need it. The title and singer get no key, only a link through which their text can be
// set.
HomeMenuItem& BuildHomePage(Node& page) {
  auto& home = page.Add<HomeMenuItem>();
  const auto [stage, card] = BuildPicturePage(page, kActionCardHeight);
  home._zirizeBoyAnimation = Figure(stage, "guitarist");

  Label(card, {.at = {0, 120}, .key = "LOBBY_HOME_SUGGESTION", .style = kCaption.In(kTealInk)});
  home._musicTitle = Label(card, {.at = {0, 68}, .style = kHeadline});
  home._musicSinger = Label(card, {.at = {0, 12}, .style = kBody.In(kQuietInk)});
  BuildAction(card, "common/icon_play", "LOBBY_PLAY", Bind(home, "OnClickPlay"));
  return home;
}

ShopMenuItem& BuildShopPage(Node& page) {
  const auto [stage, card] = BuildPicturePage(page, 160);
  Node& shop = Picture(stage, "shop/shop", {.at = {0, -24}}).GetNode();
  Label(shop, {.at = {0, 40}, .size = {208, 0}, .key = "LOBBY_SHOP_CLOSED", .style = kHeadline});
  Label(card, {.size = kFillParent - 2 * kMargin, .key = "LOBBY_SHOP_NOTE"});
  return page.Add<ShopMenuItem>();
}

// What the button does is up to the caller: the binding is moved straight into it, and the page's
// component knows nothing of it.
OptionMenuItem& BuildOptionPage(Node& page, Binding openOptions) {
  const auto [stage, card] = BuildPicturePage(page, kActionCardHeight - kMargin);
  Picture(stage, "lobby/amplifier", {.at = {0, -24}});
  Label(card, {.at = {0, 84}, .key = "LOBBY_OPTION_TITLE", .style = kHeadline});
  Label(card, {.at = {0, 28}, .key = "LOBBY_OPTION_NOTE", .style = kBody.In(kQuietInk)});
  BuildAction(card, "common/icon_gear", "LOBBY_OPTION_OPEN", std::move(openOptions));
  return page.Add<OptionMenuItem>();
}

}  // namespace Melvo
