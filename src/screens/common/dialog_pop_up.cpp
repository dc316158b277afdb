#include "screens/common/dialog_pop_up.h"

#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

void DialogPopUp::OpenUnseen() {
  _isOpen = true;
  objMainUIGroup->SetActive(false);
  _bgImage->GetNode().SetActive(false);
  GetNode().SetActive(true);
  AddPopUpIInterface();
}

void DialogPopUp::Show(Action onShown) {
  if (!_isOpen) OpenUnseen();
  _motion.Clear();
  _motion =
      TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue, std::move(onShown));
}

bool DialogPopUp::Dismiss(Then then) {
  if (!std::exchange(_isOpen, false)) return false;
  RemovePopUpIInterface();
  StopTasks();
  _motion.Clear();
  _motion = TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue, [this, then] {
    GetNode().SetActive(false);
    if (then == Then::Destroy) GetNode().Destroy();
  });
  return true;
}

}  // namespace Melvo
