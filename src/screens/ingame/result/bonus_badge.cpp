/*
 * Grows the badge in at its home, and later slides it away and hides it. Each Appear sets place,
 * size and text anew, so the badge can be shown again after a Disappear.
 */
#include "screens/ingame/result/bonus_badge.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "fx/skeletal_anim_utility.h"

namespace Melvo {

void BonusBadge::Appear(int bonus) {
  GetNode().SetActive(true);
  GetNode().transform.MoveTo({0, 0});
  SkeletalAnimUtility::SetAnimation(_bonusRewardBadgeSkeleton, 0, "idle", true);
  _bonusRewardText->SetText(fmt::format("X {0}", bonus));
  // Set before the tween starts, or a badge shown earlier could appear at full size until the
  // first update.
  SetGrowth(0);
  tween::Value(*this, 0, 1, _bonusRewardScaleTime)
      .Ease(_bonusRewardScaleTweenType)
      .OnUpdate([this](float growth) { SetGrowth(growth); });
}

void BonusBadge::Disappear() {
  tween::MoveLocal(GetNode(), _bonusRewardDisappearPosition, _bonusRewardDisappearTime)
      .Ease(_bonusRewardDisappearTweenType)
      .OnComplete([this] { GetNode().SetActive(false); });
}

void BonusBadge::SetGrowth(float growth) {
  _bonusRewardScaleGroup->alpha = growth;
  _bonusRewardScaleGroup->GetNode().transform.scale = Vec3(growth);
}

}  // namespace Melvo
