#pragma once

#include "app/prelude.h"
#include "engine/tween/tween.h"

namespace Melvo {

// Springs its node up to full size whenever it is shown, even while the game is paused.
class PopIn : public Component {
 public:
  explicit PopIn(float startScale = 0.8f) : _startScale(startScale) {}

 private:
  static constexpr float kSeconds = 0.25f;

  void OnEnable() override {
    _growth.Clear();
    GetNode().transform.scale = {_startScale, _startScale, 1};
    _growth = tween::Scale(GetNode(), Vec3(1), kSeconds).Ease(EaseType::easeOutBack).RealTime();
  }

  float _startScale;
  Tween _growth;
};

}  // namespace Melvo
