#pragma once

#include <string>

#include "app/prelude.h"

namespace MelvoUtility {

enum class MessageBoxType {
  Type_None = 0,
  Type_Confirm = 1,
  Type_ConfirmCancel = 2,
  Type_Waiting = 3,
  Type_Confirm_TimeWait = 4
};

// The captions of the two buttons.
enum class BtnStringType { Confirm_Cancel = 0, Yes_No = 1 };

struct MessageInfo {
  MessageBoxType Type = MessageBoxType::Type_None;
  std::string Msg;
  Action Confirm;
  Action Cancel;
  Action Exit;               // the close mark and the back key
  Callback<bool()> WaitEnd;  // a waiting box closes once this is true, or absent
  BtnStringType BtnstringType = BtnStringType::Confirm_Cancel;
  int WaitTime = 0;  // seconds until a countdown box confirms itself
};

// Asks for the message box, from anywhere and at any time. A request is held until there is a box and a scene
// at rest to show it in, even if that is the next scene.
namespace MessageBoxUtility {

void MessageBoxConfirm(std::string msg, Action confirm = {}, Action exit = {},
                       BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
void MessageBoxConfirmCancel(std::string msg, Action confirm = {}, Action cancel = {}, Action exit = {},
                             BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime,
                               BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
void MessageBoxWaiting(std::string msg, Callback<bool()> waitEnd);
// The request itself, which the others start.
Task SetMessageBox(MessageInfo message);

// Drops what is shown and queued, but not the requests that are still held.
void MessageBoxClear();

}  // namespace MessageBoxUtility
}  // namespace MelvoUtility
