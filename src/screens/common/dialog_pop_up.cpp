#include "screens/common/dialog_pop_up.h"

#include "ui/dialogs/message_box.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {
namespace {

bool IsMessageShown() {
  const MessageBox* box = MessageBox::Instance();
  return box && !box->IsEmpty();
}

}  // namespace

void DialogPopUp::OpenUnseen() {
  _isOpen = true;
  objMainUIGroup->SetActive(false);
  _bgImage->GetNode().SetActive(false);
  GetNode().SetActive(true);
  AddPopUpIInterface();
}

void DialogPopUp::Show(Action onShown) {
  _waitingToShow.Stop();
  if (IsMessageShown()) {
    if (!_isOpen) {
      objMainUIGroup->SetActive(false);
      _bgImage->GetNode().SetActive(false);
      GetNode().SetActive(true);
    }
    _waitingToShow = StartTask(ShowAfterMessages(std::move(onShown)));
    return;
  }
  if (!_isOpen) OpenUnseen();
  _motion.Clear();
  _motion =
      TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue, std::move(onShown));
}

Task DialogPopUp::ShowAfterMessages(Action onShown) {
  while (IsMessageShown()) co_await NextFrame();
  _waitingToShow = {};
  Show(std::move(onShown));
}

bool DialogPopUp::Dismiss(Then then) {
  const TaskHandle waiting = std::exchange(_waitingToShow, {});
  const bool wasWaiting = waiting.IsRunning();
  waiting.Stop();
  if (!std::exchange(_isOpen, false)) {
    if (wasWaiting) Leave(then);
    return false;
  }
  RemovePopUpIInterface();
  StopTasks();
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
