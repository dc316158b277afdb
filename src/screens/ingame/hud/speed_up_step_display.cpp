/*
 * Fades in the step display, swells it for a new step and loops the metronome's sprites.
 * _speedUpPreValue keeps the step last asked for, which Appear shows and CountTo replaces before
 * it starts AnimateStep. The two task handles let a new run stop the one before it.
 */
#include "screens/ingame/hud/speed_up_step_display.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "fx/text_count_animation.h"

namespace Melvo {

// Read once, before a pulse can change it. Pulses are worked out from this scale, so they do not
// add up.
void SpeedUpStepDisplay::Awake() { _speedUpValueOrgScale = _speedUpStepText->GetNode().transform.scale; }

void SpeedUpStepDisplay::Reset() {
  GetNode().SetActive(false);
  _speedUpGraphics->alpha = 0;
  _speedUpPreValue = 1;
}

void SpeedUpStepDisplay::Appear() {
  GetNode().SetActive(true);
  _speedUpStepText->SetCount(_speedUpPreValue, false);
  tween::Value(*this, 0, 1, _speedUpAppearTime)
      .Ease(_speedUpAppearTweenType)
      .OnUpdate([this](float alpha) { _speedUpGraphics->alpha = alpha; })
      .OnComplete([this] { RestartIdle(); });
}

void SpeedUpStepDisplay::CountTo(int step) {
  _stepAnimation.Stop();
  // From 2 to 3, this shows 2 until the group has swollen. If 4 comes before that, the stopped
  // task never shows its 3, so it appears here.
  _speedUpStepText->SetCount(std::exchange(_speedUpPreValue, step), false);
  _stepAnimation = StartTask(AnimateStep(step));
}

Task SpeedUpStepDisplay::AnimateStep(int step) {
  co_await NextFrame();
  RestartIdle();
  ScaleGroup(_speedUpGroupMinScale, _speedUpGroupMaxScale, _speedUpGroupStartScaleTime,
             _speedUpGroupScaleStartTweenType);
  co_await Seconds(_speedUpGroupStartScaleTime);

  _speedUpStepText->SetCount(step, false);
  PulseNumber();
  co_await Seconds(_speedUpGroupScaleWaitTime);

  ScaleGroup(_speedUpGroupMaxScale, _speedUpGroupMinScale, _speedUpGroupEndScaleTime,
             _speedUpGroupScaleEndTweenType);
}

void SpeedUpStepDisplay::ScaleGroup(float from, float to, float seconds, EaseType ease) {
  _scaleTween.Clear();
  _scaleTween = tween::Scale(GetNode(), Vec3(to), seconds).From(Vec3(from)).Ease(ease);
}

void SpeedUpStepDisplay::PulseNumber() {
  tween::Value(*this, 0, 1, _speedUpValueScaleTime).OnUpdate([this](float t) {
    // The sine goes from 0 to 1 and back, so with a maximum of 1.2 an original scale of 1 swells
    // to 1.2 and ends at 1.
    const float swell = (_speedUpValueMaxScale - 1) * std::sin(t * kPi);
    _speedUpStepText->GetNode().transform.scale = _speedUpValueOrgScale + swell;
  });
}

void SpeedUpStepDisplay::RestartIdle() {
  _idleAnimation.Stop();
  _idleAnimation = StartTask(Idle());
}

Task SpeedUpStepDisplay::Idle() {
  // The shorter list sets the loop: 5 sprites with 4 times use 4 frames. With none, the task ends
  // before the remainder below could divide by zero.
  const std::size_t frames = std::min(_speedUpSprites.size(), _speedUpAnimationFrameTimes.size());
  if (frames == 0) co_return;
  co_await NextFrame();
  for (std::size_t frame = 0;; frame = (frame + 1) % frames) {
    _speedUpImage->sprite = _speedUpSprites[frame];
    co_await Seconds(_speedUpAnimationFrameTimes[frame]);
  }
}

}  // namespace Melvo
