/*
 * Supplies the shared pieces that reward popups are built from. Stage and DressRewardDialog are
 * two alternative bases: one is a wall that fades in by itself, the other a backdrop and main
 * group that the dialog's own tweens animate. Groups that pop in, ribbons and reward cards are
 * then hung under such a base.
 */
#include "screens/ingame/result/reward_kit.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "screens/common/dialog_pop_up.h"

namespace Melvo::kit {
namespace {

constexpr Vec2 kRewardCardSize{200, 240};

class FadeInOnShow : public CanvasGroup {
  static constexpr float kSeconds = 0.2f;

  void OnEnable() override {
    // Starts from clear each time the node is enabled, so showing it again repeats the fade.
    alpha = 0;
    tween::GroupAlpha(GetNode(), 1, kSeconds);
  }
};

void Audience(Node& parent) { Figure(parent, "hall_audience", {0, 0}, "idle", kBottom); }

}  // namespace

Node& Surprise(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Node& group = Group(parent, std::move(name), {.at = at, .size = size, .hidden = true});
  // The group was made hidden, so it is for the caller to switch it on when its moment comes.
  group.Add<PopIn>(0.5f);
  return group;
}

Node& Stage(Node& root) {
  Node& stage = Wall(root);
  // The wall takes touches itself, so they do not fall through to the screen beneath.
  stage.Get<Graphic>()->raycastTarget = true;
  stage.Add<FadeInOnShow>();
  Audience(stage);
  return stage;
}

Node& DressRewardDialog(Node& root, DialogPopUp& dialog) {
  MakeCanvas(root, kRewardPopupOrder);
  // Begins fully transparent, as the opening tween is what brings it up to _bgAlphaMaxValue.
  dialog._bgImage = Picture(root, {}, {.size = kFillParent, .color = kEspresso.WithAlpha(0)});
  dialog._bgImage->raycastTarget = true;
  // There is no card: the popup's figures stand on the backdrop, where the result must not shine through.
  dialog._bgAlphaMaxValue = 1;
  dialog.objMainUIGroup = Group(root, "Main");
  // Placed inside the main group, so the audience moves with the popup's figures and not with the
  // backdrop.
  Audience(*dialog.objMainUIGroup);
  return *dialog.objMainUIGroup;
}

void Ribbon(Node& parent, std::string key, Vec2 at) {
  Node& ribbon = Picture(parent, "result/ribbon", {.at = at}).GetNode();
  Label(ribbon, {.at = {0, 12}, .size = {400, 0}, .key = std::move(key), .style = kHeadline.OverScenery()});
}

Node& RewardRow(Node& parent, Vec2 at) {
  Node& row = Group(parent, "Rewards", {.at = at, .size = {kContentWidth, kRewardCardSize.y}});
  row.Add<HorizontalLayoutGroup>().spacing = 24;
  return row;
}

RewardCardParts RewardCard(Node& row, std::string_view icon) {
  Node& card = Card(row, {.size = kRewardCardSize, .radius = 32});
  Plate(card, {.at = {0, 36}, .size = {168, 136}, .color = kSand});
  // The whole card is handed back as the group, so a caller can hide plate, icon and amount
  // together when there is no such reward.
  return {card, Picture(card, icon, {.at = {0, 36}, .size = {104, 104}}),
          Label(card, {.at = {0, -76}, .size = {176, 0}, .style = kHeadline})};
}

}  // namespace Melvo::kit
