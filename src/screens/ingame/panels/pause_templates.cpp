// The two faces of a paused run: the menu that the player opens, and the panel after a time in the
// background.

#include "screens/common/kit.h"
#include "screens/common/motion_kit.h"
#include "screens/ingame/panels/ingame_menu.h"
#include "screens/ingame/panels/pause_panel.h"

namespace Melvo {
namespace {

using namespace kit;

// The menu card, its questions and the pause panel share this width, so they line up. A wide
// button leaves (560 - 464) / 2 = 48 free on either side.
constexpr float kCardWidth = 560;
constexpr Vec2 kWideButton{464, 96};

// A plectrum with the pause sign, which sits on the card's upper edge.
void AddPauseEmblem(Node& card) {
  Node& emblem = Picture(card, "ingame/emblem", {.at = {0, -8}, .anchor = kTop}).GetNode();
  Picture(emblem, "common/icon_pause", {.at = {0, 12}, .size = {72, 72}, .color = kCream});
}

// The size is set here, so a size passed in `options` is overwritten. Buttons join _actionGroup in
// the order of the calls, which below runs from the top of the card to its bottom.
ButtonParts AddItem(IngameMenu& menu, Node& card, ButtonOptions options) {
  options.size = kWideButton;
  const ButtonParts item = PushButton(card, options);
  menu._actionGroup.push_back(item.node);
  return item;
}

// Hangs the question on `root` and not on the menu card, so it does not move or scale with that
// card. The two answers are 224 wide and stand 120 to either side of the middle: together they
// span 464, as a wide button does, with 16 between them.
Node& BuildQuestion(Node& root, std::string key, Binding ok, Binding cancel) {
  constexpr Vec2 kAnswer{224, kTouchSize};
  Node& card = Card(root, {.at = {0, -328}, .size = {kCardWidth, 232}, .radius = 32});
  Label(card, {.at = {0, 56}, .key = std::move(key)});
  PushButton(card, {.at = {-120, -40}, .size = kAnswer, .face = Face::Wood, .key = "NO", .click = cancel});
  PushButton(card, {.at = {120, -40}, .size = kAnswer, .face = Face::Teal, .key = "YES", .click = ok});
  return card;
}

// Ties a menu button to the question that it raises. The plain sprite is read from the button's
// face, so call this while the button still wears the face it was built with. The item needs an
// icon as well as a label, since both are tinted without a check.
void Connect(IngameMenu::Choice& choice, const ButtonParts& item, Node& question) {
  choice.button = item.face;
  choice.plainSprite = item.face->sprite;
  choice.selectedSprite = LoadSprite("common/button_teal");
  item.icon->color = item.label->color = kEspresso;  // dark enough for both faces
  choice.selectUI = question;
}

}  // namespace

// The component is added first because the bindings and links below need it. Resume gets no
// Connect, as it raises no question. The items stand 112 apart and are 96 high, which leaves gaps
// of 16.
void BuildIngameMenu(Node& root) {
  auto& menu = root.Add<IngameMenu>();
  menu._buttonBGTargetTime = 0.15f;
  menu._buttonBGTweenType = EaseType::easeOutBack;
  menu._startoffSetY = -40;
  menu._selectoffSetX = -720;
  menu.tweenType = EaseType::easeOutQuad;

  Node& card = *Dialog(root, {.size = {kCardWidth, 544}}).panel;
  card.transform.position.y = 88;
  menu._buttonBG = card;
  AddPauseEmblem(card);
  Label(card, {.at = {0, 144}, .key = "INGAME_PAUSED", .style = kHeadline});

  AddItem(menu, card,
          {.at = {0, 40},
           .icon = "common/icon_play",
           .key = "INGAME_RESUME",
           .click = Bind(menu, "ClickContinueBtn")});
  const ButtonParts replay = AddItem(menu, card,
                                     {.at = {0, -72},
                                      .face = Face::Cream,
                                      .icon = "common/icon_replay",
                                      .key = "INGAME_REPLAY",
                                      .click = Bind(menu, "ClickReplayBtn")});
  const ButtonParts home = AddItem(menu, card,
                                   {.at = {0, -184},
                                    .face = Face::Cream,
                                    .icon = "common/icon_home",
                                    .key = "INGAME_HOME",
                                    .click = Bind(menu, "ClickHomeBtn")});

  // Both questions take the same place and would cover each other if shown together. Each has its
  // own pair of handlers for yes and no.
  Connect(
      menu._replay, replay,
      BuildQuestion(root, "INGAME_REPLAY_ASK", Bind(menu, "ClickReplayOk"), Bind(menu, "ClickReplayCancel")));
  Connect(menu._home, home,
          BuildQuestion(root, "INGAME_HOME_ASK", Bind(menu, "ClickHomeOk"), Bind(menu, "ClickHomeCancel")));
}

void BuildPausePanel(Node& root, Binding resume) {
  Node& card = *Dialog(root, {.size = {kCardWidth, 384}}).panel;
  // It sits on the card, so what the dialog lays around the card does not scale with it.
  card.Add<PopIn>();
  AddPauseEmblem(card);
  Label(card, {.at = {0, 64}, .key = "INGAME_PAUSED", .style = kHeadline});
  Label(card, {.key = "INGAME_RESUME_HINT", .style = kCaption});
  PushButton(card, {.at = {0, -104},
                    .size = kWideButton,
                    .icon = "common/icon_play",
                    .key = "INGAME_RESUME",
                    .click = std::move(resume)});
}

}  // namespace Melvo
