#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace Melvo {

class TextCountAnimation;

// The speed-up challenge's step, beside a ticking metronome. It rests small, and swells for every new step.
class SpeedUpStepDisplay : public CommonBehaviour {
 public:
  Link<CanvasGroup> _speedUpGraphics;
  float _speedUpAppearTime = 0.2f;
  EaseType _speedUpAppearTweenType = EaseType::easeOutQuad;

  Link<Image> _speedUpImage;
  std::vector<SpritePtr> _speedUpSprites;
  std::vector<float> _speedUpAnimationFrameTimes;

  float _speedUpGroupMinScale = 0.4f;
  float _speedUpGroupMaxScale = 1.2f;
  float _speedUpGroupStartScaleTime = 0.1f;
  float _speedUpGroupScaleWaitTime = 0.1f;
  float _speedUpGroupEndScaleTime = 0.1f;
  EaseType _speedUpGroupScaleStartTweenType = EaseType::easeOutQuad;
  EaseType _speedUpGroupScaleEndTweenType = EaseType::easeOutQuad;

  Link<TextCountAnimation> _speedUpStepText;  // its node pulses
  float _speedUpValueMaxScale = 1.2f;
  float _speedUpValueScaleTime = 0.1f;

  // Hidden, at step 1.
  void Reset();
  void Appear();
  // A step that is still on its way shows at once.
  void CountTo(int step);

 private:
  void Awake() override;

  void RestartIdle();
  Task Idle();
  Task AnimateStep(int step);
  void ScaleGroup(float from, float to, float seconds, EaseType ease);
  void PulseNumber();

  Vec3 _speedUpValueOrgScale{1};
  int _speedUpPreValue = 1;
  TaskHandle _stepAnimation;
  TaskHandle _idleAnimation;
  Tween _scaleTween;
};

}  // namespace Melvo
