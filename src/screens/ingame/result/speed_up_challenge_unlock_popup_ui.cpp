/*
 * Runs the popup from opening to dismissal. The opening task sets the figure and the image frames
 * going, brings in the bonus, and at last shows the close button and permits an ordinary close.
 * Both ways out meet in OnClickClose, which gives control back through the caller's callback.
 */
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"

#include "fx/skeletal_anim_utility.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

void SpeedUpChallengeUnlockPopupUI::Open(int rewardBonus, Action onCloseCallback) {
  _closeBtnObject->SetActive(false);
  _closeCallback = std::move(onCloseCallback);
  Show({this, [this, rewardBonus] { StartTask(OpenAnimation(rewardBonus)); }});
}

Task SpeedUpChallengeUnlockPopupUI::OpenAnimation(int rewardBonus) {
  SkeletalAnimUtility::SetAnimation(_speedUpSkeleton, 0, "idle", true);
  _speedUpNewTween = tween::Frames(*_speedUpNewImage, _speedUpSprites, _speedUpNewAniTime)
                         .Ease(_speedUpNewTweenType)
                         .Clamp();
  co_await Seconds(_bonusRewardDelay);

  _bonusRewardGroup->Appear(rewardBonus);
  co_await Seconds(_bonusRewardGroup->_bonusRewardScaleTime + TweenAnimationUtility::CLOSE_BTN_DELAY_TIME);

  _closeBtnObject->SetActive(true);
  _isValidClose = true;
}

// Until the opening task has ended, only an unconditional request gets through.
void SpeedUpChallengeUnlockPopupUI::ClosePopUp(bool isUnconditional) {
  if (isUnconditional || _isValidClose) OnClickClose();
}

void SpeedUpChallengeUnlockPopupUI::OnClickClose() {
  // A refused dismissal leaves the tween and the callback untouched.
  if (!Dismiss(Then::Destroy)) return;
  _speedUpNewTween.Clear();
  _closeCallback();
}

void SpeedUpChallengeUnlockPopupUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClose", &SpeedUpChallengeUnlockPopupUI::OnClickClose);
}

}  // namespace Melvo
