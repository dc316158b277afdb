#pragma once

#include "engine/ui/image.h"
#include "scenes/pop_up.h"

namespace Melvo {

// A popup that the result's reveal waits for. It grows out of a darkened screen, and destroys itself at its
// end.
class RewardDialog : public PopUp {
 public:
  Link<Image> _bgImage;
  float _bgAlphaMaxValue = 0.8f;
  Link<Node> _mainUIGroup;

 protected:
  void Show(Action onShown);
  // Stops its tasks and starts the closing motion. False when it was closing already.
  bool Dismiss();

 private:
  bool closing_ = false;
};

}  // namespace Melvo
