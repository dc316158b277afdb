/*
 * Shows queued messages one at a time as a pop-up. MessageBoxPop starts the first; each message
 * ends through an answer, its countdown or its wait condition, and the end of the closing tween
 * starts the next. _messageState stays true from the first message until the queue is found empty,
 * closing tweens included, so a message added meanwhile only queues. LeaveMessage is the common
 * teardown for ending a message and for clearing the box.
 */
#include "ui/dialogs/message_box.h"

#include "data/rules/language_utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

using enum MessageBoxType;

void MessageBox::Awake() {
  PersistentSingleton::Awake();
  // Only the instance that holds the singleton resets itself; a duplicate leaves its objects
  // alone.
  if (Instance() == this) Clear();
}

void MessageBox::MessageBoxPop(MessageInfo message) {
  _messageQueue.push_back(std::move(message));
  if (!_messageState) StartMessageBox();
}

void MessageBox::Clear() {
  LeaveMessage();
  _messageQueue.clear();
  _messageState = false;
  _messageGroup->SetActive(false);
  _back->SetActive(false);
}

void MessageBox::ClosePopUp(bool) {
  // Countdown and waiting messages have no close mark, so they ignore this request.
  if (HasCloseMark()) ClickExitBtn();
}

bool MessageBox::HasCloseMark() const {
  return _currentMessage.Type == Type_Confirm || _currentMessage.Type == Type_ConfirmCancel;
}

void MessageBox::StartMessageBox() {
  // Finding the queue empty is what makes the box idle, so that the next MessageBoxPop starts at
  // once.
  _messageState = !_messageQueue.empty();
  if (!_messageState) return;
  _currentMessage = std::move(_messageQueue.front());
  _messageQueue.pop_front();

  AddPopUpIInterface();
  motion_ = TweenAnimationUtility::OpenPopUpTween(_messageGroup, _back->Get<Image>(), _popUpAlphaValue);
  SetUI();
  if (_currentMessage.Type == Type_Confirm_TimeWait) StartTask(CountDown());
  if (_currentMessage.Type == Type_Waiting) StartTask(AwaitEnd());
}

void MessageBox::SetUI() {
  const MessageBoxType type = _currentMessage.Type;
  _notifyText->SetText(_currentMessage.Msg);
  _exitBtnImage->SetEnabled(HasCloseMark());
  // A waiting message shows neither button and ends only through its condition or Clear.
  _confirmBtsGroup->SetActive(HasCloseMark() || type == Type_Confirm_TimeWait);
  _cancelBtsGroup->SetActive(type == Type_ConfirmCancel);

  // Looked up each time, since the language may have changed.
  const bool yesNo = _currentMessage.BtnstringType == BtnStringType::Yes_No;
  _confirmText->SetText(LanguageUtility::GetDescription(yesNo ? "YES" : "CONFIRM"));
  _cancelText->SetText(LanguageUtility::GetDescription(yesNo ? "NO" : "CANCEL"));

  Node& spinner = _progressImage->GetNode();
  spinner.SetActive(type == Type_Waiting);
  if (type == Type_Waiting)
    _progressRotation = tween::RotateAround(spinner, Axis::Z, -360, _progressRotationTime).Clamp();
}

Task MessageBox::CountDown() {
  co_await NextFrame();
  // A wait time of 5 shows 5, 4, 3, 2, 1, 0 and confirms as soon as 0 is set, after five seconds.
  // A negative time counts as 0.
  for (int left = std::max(_currentMessage.WaitTime, 0);; --left) {
    _notifyText->SetText(_currentMessage.Msg +
                         LanguageUtility::GetDescriptionFormat("RETURN_TO_TITLE_SEC_COUNT", left));
    if (left == 0) break;
    co_await Seconds(1);
  }
  // Running out counts as pressing confirm.
  ClickConfirmBtn();
}

// The condition is asked at once and then every second, so the box may outlast it by up to a
// second. Without a condition the message ends immediately.
Task MessageBox::AwaitEnd() {
  while (_currentMessage.WaitEnd && !_currentMessage.WaitEnd()) co_await Seconds(1);
  EndMessageBox();
}

// The action is a copy, since it may clear the box and show another message.
void MessageBox::Answer(Action action) {
  // With the group hidden there is no message to answer, so the action is not run.
  if (!_messageGroup->IsActiveSelf()) return;
  // Closing comes before the action. A message that the action pops then waits in the queue until
  // the closing tween ends, and an action that clears the box also clears that tween.
  EndMessageBox();
  action();
}

void MessageBox::EndMessageBox() {
  // Stops the countdown or the wait, so neither can end the message a second time, and drops the
  // opening tween before the closing one takes its place.
  LeaveMessage();
  motion_ = TweenAnimationUtility::ClosePopUpTween(_messageGroup, _back->Get<Image>(), _popUpAlphaValue,
                                                   {this, [this] { StartMessageBox(); }});
}

void MessageBox::LeaveMessage() {
  RemovePopUpIInterface();
  StopTasks();
  _progressRotation.Clear();
  motion_.Clear();
}

void MessageBox::TestMessageBox() { MessageBoxUtility::MessageBoxConfirm("One button"); }
void MessageBox::TestMessageTimeWait() { MessageBoxUtility::MessageBoxConfirmTimeWait("Countdown", {}, 5); }
void MessageBox::Test213213() { MessageBoxUtility::MessageBoxConfirmCancel("Two buttons"); }

void MessageBox::TestGuest() {
  // The three empty actions are there only to reach the captions argument.
  MessageBoxUtility::MessageBoxConfirmCancel("Play as a guest?", {}, {}, {}, BtnStringType::Yes_No);
}

void MessageBox::TestWaitMessageBox() {
  // Reset first, or a repeated test would find its wait already over.
  testWaitIsOver_ = false;
  MessageBoxUtility::MessageBoxWaiting("Waiting", {this, [this] { return testWaitIsOver_; }});
}

void MessageBox::ListHandlers(Handlers& handlers) {
  handlers.Add("ClickConfirmBtn", &MessageBox::ClickConfirmBtn);
  handlers.Add("ClickCancelBtn", &MessageBox::ClickCancelBtn);
  handlers.Add("ClickExitBtn", &MessageBox::ClickExitBtn);
  handlers.Add("TestMessageBox", &MessageBox::TestMessageBox);
  handlers.Add("TestMessageTimeWait", &MessageBox::TestMessageTimeWait);
  handlers.Add("Test213213", &MessageBox::Test213213);
  handlers.Add("TestGuest", &MessageBox::TestGuest);
  handlers.Add("TestWaitMessageBox", &MessageBox::TestWaitMessageBox);
  handlers.Add("TestWaitMessageBoxEnd", &MessageBox::TestWaitMessageBoxEnd);
}

}  // namespace Melvo
