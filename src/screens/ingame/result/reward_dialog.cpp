/*
 * Opens and closes the reward popups with a shared motion, and lets the closing run only once.
 */
#include "screens/ingame/result/reward_dialog.h"

#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

void RewardDialog::Show(Action onShown) {
  GetNode().SetActive(true);
  AddPopUpIInterface();
  TweenAnimationUtility::OpenPopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue, std::move(onShown));
}

bool RewardDialog::Dismiss() {
  if (std::exchange(closing_, true)) return false;
  RemovePopUpIInterface();
  StopTasks();
  // An opening tween still running would pull against the closing one on the same node.
  tween::CancelAll(*_mainUIGroup);
  TweenAnimationUtility::ClosePopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue,
                                         [this] { GetNode().Destroy(); });
  return true;
}

}  // namespace Melvo
