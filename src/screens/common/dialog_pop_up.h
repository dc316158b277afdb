#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "scenes/pop_up.h"

namespace Melvo {

// A popup whose body grows out of a darkened screen.
class DialogPopUp : public PopUp {
 public:
  Link<Node> objMainUIGroup;
  Link<Image> _bgImage;
  float _bgAlphaMaxValue = 0.8f;

 protected:
  // What becomes of its node once the screen is bright again.
  enum class Then { Hide, Destroy };

  bool IsOpen() const { return _isOpen; }
  // Takes its place on the scene's stack, with nothing to see yet.
  void OpenUnseen();
  // Opens it, if it is not open, and starts the opening motion. The scene keeps a message box that shows
  // above every popup that opens, so that the back key stays with the message; such a popup waits, unseen,
  // until it is the newest on the stack, and so never opens beneath a message.
  void Show(Action onShown = {});
  // Leaves the stack, stops its tasks and starts the closing motion. False, and nothing happens, unless open;
  // a popup that waits to be shown no longer waits.
  bool Dismiss(Then then);

 private:
  bool IsNewest() const;
  Task ShowWhenNewest(Action onShown);
  void Leave(Then then);

  bool _isOpen = false;
  Tween _motion;
  TaskHandle _waitingToShow;
};

}  // namespace Melvo
