/*
 * Declares the popup component and the function that builds its nodes. The links are public
 * because that function fills them, while the state of a running popup stays private. A caller
 * takes an instance from CreatePopup, checks it for null, and then calls Open.
 */
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "screens/common/dialog_pop_up.h"
#include "screens/ingame/result/bonus_badge.h"

namespace Melvo {

// Announces the speed-up challenge, with the bonus of the run that opened it.
class SpeedUpChallengeUnlockPopupUI : public DialogPopUp {
 public:
  static constexpr std::string_view RESOURCES_PATH =
      "UI/SpeedUpChallengeUnlockPopup/SpeedUpChallengeUnlockPopupUI";

  Link<Node> _closeBtnObject;
  Link<SkeletonGraphic> _speedUpSkeleton;
  Link<Image> _speedUpNewImage;
  std::vector<SpritePtr> _speedUpSprites;
  EaseType _speedUpNewTweenType = EaseType::easeOutQuad;
  float _speedUpNewAniTime = 0.2f;
  float _bonusRewardDelay = 0.5f;
  Link<BonusBadge> _bonusRewardGroup;

  // Null without a template.
  static SpeedUpChallengeUnlockPopupUI* CreatePopup() {
    return InstantiatePopUp<SpeedUpChallengeUnlockPopupUI>(RESOURCES_PATH);
  }

  void Open(int rewardBonus, Action onCloseCallback);
  void ClosePopUp(bool isUnconditional) override;
  void OnClickClose();

  void ListHandlers(Handlers& handlers) override;

 private:
  Task OpenAnimation(int rewardBonus);

  // Set as the last step of OpenAnimation, once the close button is showing.
  bool _isValidClose = false;
  // Kept so that OnClickClose can clear it.
  Tween _speedUpNewTween;
  Action _closeCallback;
};

void BuildSpeedUpChallengeUnlockPopup(Node& root);

}  // namespace Melvo
