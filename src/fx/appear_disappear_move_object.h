#pragma once

#include <optional>
#include <vector>

#include "app/common_behaviour.h"
#include "engine/tween/easing.h"
#include "scenes/appear_disappear_object.h"

namespace Melvo {

enum class MoveObjectState { None = 0, Appear = 1, Disappear = 2 };

// Slides its node in from an offset, and out again. Its home is where the template put it.
class AppearDisappearMoveObject : public CommonBehaviour, public IAppearDisappearObject {
 public:
  static constexpr float kDefaultTime = -1;  // stands for `_defaultMoveTime`

  Vec3 _disAppearPosition{0};  // from its home
  EaseType _tweenType = EaseType::linear;
  float _defaultMoveTime = 0.2f;
  bool _startDisAppear = false;
  std::vector<Ref<Node>> _directOnOffObj;  // shown and hidden as a slide starts
  bool _ignoreTimeScale = false;

  // Asked for the state that it was last asked for, it does nothing, and does not call back.
  // A slide that still runs is not cancelled.
  void AppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action doneCallback = {});
  void DisAppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action doneCallback = {});
  // Without moving.
  void SetState(MoveObjectState state);

  bool IsAction() const { return _isAction; }
  bool IsAppear() const { return _state == MoveObjectState::Appear; }

  float DurationTime() const override { return _defaultMoveTime; }
  void AddInterface() override;
  void RemoveInterface() override;
  void DisAppear(bool) override { DisAppearAction(); }

 private:
  void Awake() override { TakeHome(); }

  void TakeHome();
  void Slide(MoveObjectState state, float actionTime, float delayTime, Action doneCallback);

  std::optional<Vec3> _originePos;  // from the anchors, so that it holds on a screen of any shape
  bool _isAction = false;
  MoveObjectState _state = MoveObjectState::None;
};

}  // namespace Melvo
