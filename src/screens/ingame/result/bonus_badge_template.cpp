/*
 * Builds the badge hidden inside an empty home node and links its parts to the component that
 * animates them.
 */
#include "screens/ingame/result/bonus_badge.h"
#include "screens/ingame/result/reward_kit.h"

namespace Melvo {

using namespace kit;

BonusBadge& BuildBonusBadge(Node& parent, Vec2 at) {
  // Appear moves the badge to {0, 0} of its parent, so `at` has to be held by a node above it.
  Node& home = Group(parent, "BonusHome", {.at = at, .size = {0, 0}});
  Node& node = Group(home, "Bonus", {.size = {0, 0}, .hidden = true});
  auto& badge = node.Add<BonusBadge>();
  badge._bonusRewardDisappearPosition = {640, 0, 0};

  Node& pill = Card(node, {.size = {384, 112}, .color = kAmber, .radius = 56});
  // Smaller by 8, it leaves a rim of 4 all round; its radius is 56 - 4 = 52 to match.
  Plate(pill, {.size = kFillParent - 8.0f, .color = kRosewood, .radius = 52});
  Label(pill, {.at = {56, 26}, .size = {216, 0}, .key = "RESULT_BONUS", .style = kCaption.In(kQuietCream)});
  badge._bonusRewardText = Label(pill, {.at = {56, -16}, .size = {216, 0}, .style = kHeadline.In(kCream)});
  badge._bonusRewardBadgeSkeleton = Figure(pill, "bonus_badge", {-128, 0});
  badge._bonusRewardScaleGroup = pill.Add<CanvasGroup>();
  return badge;
}

}  // namespace Melvo
