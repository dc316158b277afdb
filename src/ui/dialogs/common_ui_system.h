/*
 * Offers static calls for the loading block and the message box. Loading calls go through this
 * system's own link to the block, whereas message calls go to MessageBoxUtility and do not touch
 * the messageBox link.
 */
#pragma once

#include "ui/dialogs/loading_block.h"
#include "ui/dialogs/message_box.h"

namespace Melvo {

// Holds the loading block and the message box across scenes, and offers both under one name.
class CommonUISystem : public PersistentSingleton<CommonUISystem> {
 public:
  Link<LoadingBlockUI> block;
  Link<MessageBox> messageBox;

  // `Condition` is LoadingConditions or a Task.
  template <class Condition = LoadingConditions>
  static void Loading(Node* callObj, float timeout, Condition conditions) {
    // The system must exist and its block be linked, unlike LoadingBlockUtility, which does
    // nothing without a block. The type of the conditions picks the Lock overload; the default
    // type lets a caller pass a braced list.
    InstanceSlot<CommonUISystem>()->block->Lock(callObj, timeout, std::move(conditions));
  }
  // Ends the waits of all callers, not just the latest one.
  static void CloseLoading() { InstanceSlot<CommonUISystem>()->block->Unlock(); }

  static void MessageBoxConfirm(std::string msg, Action confirm = {}, Action exit = {},
                                BtnStringType captions = BtnStringType::Confirm_Cancel) {
    MessageBoxUtility::MessageBoxConfirm(std::move(msg), confirm, exit, captions);
  }
  static void MessageBoxConfirmCancel(std::string msg, Action confirm = {}, Action cancel = {},
                                      Action exit = {},
                                      BtnStringType captions = BtnStringType::Confirm_Cancel) {
    MessageBoxUtility::MessageBoxConfirmCancel(std::move(msg), confirm, cancel, exit, captions);
  }
  static void MessageBoxWaiting(std::string msg, Callback<bool()> waitEnd) {
    MessageBoxUtility::MessageBoxWaiting(std::move(msg), waitEnd);
  }
};

}  // namespace Melvo
