#pragma once

#include "app/prelude.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace Melvo {

// Sets the speed of the skeleton on its node, once, on waking.
class AnimatorSpeed : public Component {
 public:
  float _speed = 1;

 private:
  void Awake() override {
    if (auto* skeleton = GetNode().Get<SkeletonGraphic>()) skeleton->timeScale = _speed;
  }
};

}  // namespace Melvo
