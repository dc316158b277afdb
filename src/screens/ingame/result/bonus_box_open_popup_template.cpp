/*
 * Builds the popup's node tree and fills in the links that its opening sequence works with. The
 * box and the rewards are separate groups at one place, so the box can fade out while the rewards
 * stay. Two tap areas share one handler, and the sequence decides which of them is active. The
 * popup component has to exist before the builders run, because they write into it.
 */
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/reward_kit.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr Vec2 kBoxPlace{0, -24};

// The entry is tied to the Normal type, so boxes of another type have no waiting counter here. The
// text stays empty until UpdateIconGroup fills it.
BonusBoxOpenPopupUI::BoxIconInfo BuildBoxIcon(Node& main) {
  Node& group = Group(main, "BoxIcon", {.at = {0, 336}, .size = {176, 64}, .hidden = true});
  Plate(group, {.color = kRosewood, .radius = 32});
  Picture(group, "common/box", {.at = {-48, 4}, .size = {64, 64}});
  return {BonusBoxType::Normal, group,
          Label(group, {.at = {28, 0}, .size = {88, 0}, .style = kBody.In(kCream)})};
}

void BuildBox(Node& main, BonusBoxOpenPopupUI& popup) {
  Node& box = Group(main, "Box", {.at = kBoxPlace, .size = {0, 0}});
  // On the parent of loot, box and count, so that one alpha fades the three together.
  popup._centerAnimationFade = box.Add<CanvasGroup>();
  // Added before the box, which puts the loot behind it.
  popup._bonusBoxLootAnimation = Figure(box, "bonus_box_loot");
  popup._bonusBoxAnimation = Figure(box, "bonus_box");
  Node& count = Picture(box, "common/level_badge", {.at = {152, -136}}).GetNode();
  popup._centerBonusBoxCountText = Label(count, {.size = {48, 0}});
}

void BuildRewards(Node& main, BonusBoxOpenPopupUI& popup) {
  using enum BonusBoxRewardType;
  popup._centerRewardIconGroups = {
      {Ap, LoadSprite("common/ap")}, {Gold, LoadSprite("common/coin")}, {Ruby, LoadSprite("common/ruby")}};
  popup._centerRewardGroup = Group(main, "Reward", {.at = kBoxPlace, .size = {0, 0}, .hidden = true});

  Node& row = RewardRow(*popup._centerRewardGroup, {0, 0});
  popup._centerVerticalGroups = {row};
  // One place for each icon in the map above, so three. The coin is just a first picture:
  // CenterRewardUpdate sets the sprite that fits the reward.
  for (std::size_t i = 0; i < popup._centerRewardIconGroups.size(); ++i) {
    const RewardCardParts card = RewardCard(row, "common/coin");
    auto& count = card.group->Add<TextCountAnimation>();
    count._animationText = card.amount;
    count._usePlusMark = count._useComma = true;
    count._animationTime = 0.3f;
    popup._centerRewardObjectGroups.push_back({card.group, card.icon, count});
  }
}

// The whole screen takes the tap.
Node& TapArea(Node& main, BonusBoxOpenPopupUI& popup, std::string hintKey) {
  Node& area = Group(main, "Tap", {.hidden = true});
  Node& hint =
      Plate(area, {.at = {0, -344}, .size = {400, kTouchSize}, .color = kAmber, .radius = 44}).GetNode();
  Label(hint, {.key = std::move(hintKey)});
  // The whole area is pressable, but the press animation moves the hint alone.
  MakePressable(area, Bind(popup, "OnClickBonusBox"))._animationObjList = {hint};
  return area;
}

}  // namespace

void BuildBonusBoxOpenPopup(Node& root) {
  auto& popup = root.Add<BonusBoxOpenPopupUI>();
  Node& main = DressRewardDialog(root, popup);
  Figure(main, "halo", kBoxPlace, "idle");
  Ribbon(main, "BONUSBOX_TITLE", {0, 440});
  popup._boxIconGroups = {BuildBoxIcon(main)};
  BuildBox(main, popup);
  BuildRewards(main, popup);
  // Built last, so that the tap areas lie in front of the box and the rewards.
  popup._centerAnimationClickTriggerObject = TapArea(main, popup, "BONUSBOX_TAP_TO_OPEN");
  popup._nextGroupClickTriggerObject = TapArea(main, popup, "BONUSBOX_TAP_FOR_NEXT");
}

}  // namespace Melvo
