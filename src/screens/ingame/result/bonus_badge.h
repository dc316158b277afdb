#pragma once

#include "app/common_behaviour.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/easing.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Melvo {

// The gold that a run earned in bonus time. It is hidden at first, and its home is its parent's centre.
class BonusBadge : public CommonBehaviour {
 public:
  Link<CanvasGroup> _bonusRewardScaleGroup;  // grows and fades in
  Link<Text> _bonusRewardText;
  Link<SkeletonGraphic> _bonusRewardBadgeSkeleton;
  float _bonusRewardScaleTime = 0.2f;
  EaseType _bonusRewardScaleTweenType = EaseType::easeInCubic;
  Vec3 _bonusRewardDisappearPosition{0};
  float _bonusRewardDisappearTime = 0.2f;
  EaseType _bonusRewardDisappearTweenType = EaseType::easeOutQuad;

  void Appear(int bonus);
  void Disappear();

 private:
  void SetGrowth(float growth);
};

BonusBadge& BuildBonusBadge(Node& parent, Vec2 at);

}  // namespace Melvo
