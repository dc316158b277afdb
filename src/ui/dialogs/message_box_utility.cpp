/*
 * Turns each kind of request into a MessageInfo and starts a separate task that holds it until the
 * box can take it. The builders differ only in the fields they fill; the others keep the defaults
 * of MessageInfo, so a waiting box, for example, has no actions.
 */
#include "ui/dialogs/message_box_utility.h"

#include "app/common_utility.h"
#include "scenes/scene_controll_manager.h"
#include "scenes/scene_loader.h"
#include "ui/dialogs/message_box.h"

namespace MelvoUtility::MessageBoxUtility {
namespace {

using enum MessageBoxType;

void Request(MessageInfo message) { CommonUtility::StartTask(SetMessageBox(std::move(message))); }

}  // namespace

void MessageBoxConfirm(std::string msg, Action confirm, Action exit, BtnStringType btnstringType) {
  Request(
      {.Type = Type_Confirm, .Msg = msg, .Confirm = confirm, .Exit = exit, .BtnstringType = btnstringType});
}

void MessageBoxConfirmCancel(std::string msg, Action confirm, Action cancel, Action exit,
                             BtnStringType btnstringType) {
  Request({.Type = Type_ConfirmCancel,
           .Msg = msg,
           .Confirm = confirm,
           .Cancel = cancel,
           .Exit = exit,
           .BtnstringType = btnstringType});
}

void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime, BtnStringType btnstringType) {
  Request({.Type = Type_Confirm_TimeWait,
           .Msg = msg,
           .Confirm = confirm,
           .BtnstringType = btnstringType,
           .WaitTime = waitTime});
}

void MessageBoxWaiting(std::string msg, Callback<bool()> waitEnd) {
  Request({.Type = Type_Waiting, .Msg = msg, .WaitEnd = waitEnd});
}

Task SetMessageBox(MessageInfo message) {
  // All three conditions are tested again each frame, since any of them may change while the
  // request waits. Nothing suspends between the last test and the use of Instance() below, so the
  // box that was found is the one that gets the message.
  while (!MessageBox::Instance() || IsSceneInTransition() || !SceneCtr().IsGeneralScene())
    co_await NextFrame();
  MessageBox::Instance()->MessageBoxPop(std::move(message));
}

void MessageBoxClear() {
  if (MessageBox* box = MessageBox::Instance()) box->Clear();
}

}  // namespace MelvoUtility::MessageBoxUtility
