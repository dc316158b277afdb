/*
 * Runs a popup's life around one open flag. Show registers it with the scene, then starts the
 * opening motion or a task that waits for its turn; Dismiss undoes both and plays the closing
 * motion, whose end hides or destroys the node.
 */
#include "screens/common/dialog_pop_up.h"

#include "scenes/scene_base.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

bool DialogPopUp::IsNewest() const {
  SceneBase* scene = SceneCtr().GetScene();
  return !scene || scene->IsNewestPopUp(*this);
}

void DialogPopUp::OpenUnseen() {
  _isOpen = true;
  objMainUIGroup->SetActive(false);
  _bgImage->GetNode().SetActive(false);
  GetNode().SetActive(true);
  AddPopUpIInterface();
}

void DialogPopUp::Show(Action onShown) {
  // A new call replaces one that still waits, along with its callback.
  _waitingToShow.Stop();
  if (!_isOpen) OpenUnseen();
  if (!IsNewest()) {
    _waitingToShow = StartTask(ShowWhenNewest(std::move(onShown)));
    return;
  }
  _motion.Clear();
  _motion =
      TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue, std::move(onShown));
}

Task DialogPopUp::ShowWhenNewest(Action onShown) {
  while (!IsNewest()) co_await NextFrame();
  // The handle is emptied first, because Show stops the task it holds, which would be this one.
  _waitingToShow = {};
  Show(std::move(onShown));
}

bool DialogPopUp::Dismiss(Then then) {
  if (!std::exchange(_isOpen, false)) return false;
  RemovePopUpIInterface();
  StopTasks();
  _waitingToShow = {};
  _motion.Clear();
  _motion = TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                                   [this, then] { Leave(then); });
  return true;
}

void DialogPopUp::Leave(Then then) {
  GetNode().SetActive(false);
  if (then == Then::Destroy) GetNode().Destroy();
}

}  // namespace Melvo
