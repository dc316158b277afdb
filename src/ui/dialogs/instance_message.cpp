/*
 * Shows queued toasts one at a time. The free function waits for an instance and a resting scene,
 * then hands over the text; the instance queues it and runs a single task that empties the queue.
 * Each toast is unfolded, held and folded by the same tween helper.
 */
#include "ui/dialogs/instance_message.h"

#include "app/common_utility.h"
#include "app/waits.h"
#include "data/rules/language_utility.h"
#include "engine/ui/text.h"
#include "scenes/scene_loader.h"

namespace Melvo {
namespace {

Task ShowWhenPossible(std::string msg) {
  while (!InstanceMessage::Instance() || IsSceneInTransition()) co_await NextFrame();
  InstanceMessage::Instance()->SetInstanceMessage(std::move(msg));
}

}  // namespace

void InstanceMessage::SetInstanceMessage(std::string msg) {
  _instanceMessageQueue.push_back(std::move(msg));
  // A running task reaches the new text by itself; a second one would fight over the same label.
  if (!showing_.IsRunning()) showing_ = StartTask(ShowQueuedMessages());
}

Task InstanceMessage::ShowQueuedMessages() {
  // The text is removed only after it has folded away, so the front is the toast on screen.
  for (; !_instanceMessageQueue.empty(); _instanceMessageQueue.pop_front()) {
    _messageText->SetText(LanguageUtility::RestoreLineBreaks(_instanceMessageQueue.front()));
    // Unfolding sets the scale to 0 before the group is activated, so the toast does not flash at
    // full size.
    Unfold(0, 1, _appearTime, _appearTweenType);
    _uiGroup->SetActive(true);
    // The wait includes the unfolding: with the defaults, 0.2 + 2 = 2.2 seconds.
    co_await WaitSecond::Get(_appearTime + _waitTime);
    Unfold(1, 0, _disAppearTime, _disAppearTweenType);
    co_await WaitSecond::Get(_disAppearTime);
    _uiGroup->SetActive(false);
  }
}

void InstanceMessage::Unfold(float from, float to, float seconds, EaseType ease) {
  const auto show = [this](float openness) {
    _uiGroup->transform.scale = {1, openness, 1};
    for (const Ref<Graphic>& graphic : _alphaObjectList) graphic->color.a = openness;
  };
  // The start value is applied at once instead of at the tween's first update.
  show(from);
  unfolding_.Clear();
  unfolding_ = tween::Value(*this, from, to, seconds).Ease(ease).OnUpdate(show);
}

}  // namespace Melvo

namespace MelvoUtility::InstanceMessageUtility {

void SetInstanceMessage(std::string msg) { CommonUtility::StartTask(ShowWhenPossible(std::move(msg))); }

}  // namespace MelvoUtility::InstanceMessageUtility
