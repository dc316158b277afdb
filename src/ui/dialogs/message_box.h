#pragma once

#include <deque>

#include "app/singleton.h"
#include "engine/tween/tween.h"
#include "scenes/pop_up.h"
#include "ui/dialogs/message_box_utility.h"

namespace engine {
class Text;
}

namespace Melvo {

// The one modal message box, which shows its messages in turn. Callers go through MessageBoxUtility.
class MessageBox : public PersistentSingleton<MessageBox>, public StackedPopUp {
 public:
  Link<Node> _back;  // the backdrop, with an Image
  Link<Node> _messageGroup;
  Link<Image> _exitBtnImage;
  Link<Text> _notifyText;
  Link<Node> _confirmBtsGroup;
  Link<Node> _cancelBtsGroup;
  Link<Text> _confirmText;
  Link<Text> _cancelText;
  Link<Image> _progressImage;
  float _progressRotationTime = 1;  // for one turn of the spinner
  float _popUpAlphaValue = 0;       // of the backdrop; 0 takes the usual one

  void MessageBoxPop(MessageInfo message);
  // Hides the box at once and forgets its messages, running none of their actions.
  void Clear();
  bool IsEmpty() const { return _messageQueue.empty() && !_messageState; }

  void ClickConfirmBtn() { Answer(_currentMessage.Confirm); }
  void ClickCancelBtn() { Answer(_currentMessage.Cancel); }
  void ClickExitBtn() { Answer(_currentMessage.Exit); }
  // As the close mark, where there is one.
  void ClosePopUp(bool isUnconditional) override;

  // Sample messages, for trying the box from a template.
  void TestMessageBox();
  void TestMessageTimeWait();
  void Test213213();
  void TestGuest();
  void TestWaitMessageBox();
  void TestWaitMessageBoxEnd() { testWaitIsOver_ = true; }

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override;

  void StartMessageBox();
  void SetUI();
  bool HasCloseMark() const;
  Task CountDown();
  Task AwaitEnd();
  void Answer(Action action);
  void EndMessageBox();
  void LeaveMessage();

  std::deque<MessageInfo> _messageQueue;
  MessageInfo _currentMessage;
  bool _messageState = false;  // from showing a message until the last has faded away
  Tween _progressRotation;
  Tween motion_;  // opening or closing
  bool testWaitIsOver_ = false;
};

}  // namespace Melvo
