/*
 * Turns press, release and click into a held scale, a sound, a bounce and the button's callbacks.
 * Pressing also starts the long-click wait, and releasing stops it. Both the press and the bounce
 * go through HoldScale, which first cancels the tweens of the last click so that they cannot
 * overwrite the new scale.
 */
#include "ui/widgets/common_button.h"

#include "audio/sound_manager.h"

namespace Melvo::UI {
namespace {

constexpr Vec3 kFullScale{1};
constexpr float kGrowTime = 0.3f;
constexpr float kReboundTime = 0.1f;

}  // namespace

std::vector<Binding> CommonButton::Bindings() const {
  std::vector<Binding> bindings = Button::Bindings();
  _onClickEvent.ListBindings(bindings);
  return bindings;
}

void CommonButton::OnPointerDown(PointerEvent& event) {
  Button::OnPointerDown(event);
  _longClick.Begin(*this, event, _longClickDuration, [this] { _onLongClick(); });
}

void CommonButton::OnPointerUp(PointerEvent& event) {
  Button::OnPointerUp(event);
  _longClick.Stop();
}

void CommonButton::OnPointerClick(PointerEvent& event) {
  if (!AcceptClick()) return;
  if (IsInteractable()) {
    SoundManagerEntryExtension::Play(_clickSound, _clickSoundVolume);
    Bounce();
  }
  Button::OnPointerClick(event);
  // Asked again, since Button's own click handling may have made the button not interactable.
  if (IsInteractable()) _onClickEvent.Execute();
}

void CommonButton::OnPressedChanged() { HoldScale(IsPressed() ? firstScale : kFullScale); }

bool CommonButton::AcceptClick() {
  const double now = application::RealTime();
  // A refused click leaves the stored time alone: with a delay of 0.5, clicks at 0, 0.3 and 0.6
  // seconds let the first and the third through.
  if (_useClickDelay && _clickTime && now - *_clickTime < _clickDelayTime) return false;
  _clickTime = now;
  return true;
}

std::vector<Node*> CommonButton::HoldScale(Vec3 scale) {
  for (const Tween& step : std::exchange(_bounce, {})) step.Cancel();
  std::vector<Node*> objects;
  if (_animationType == ClickAnimationType::None) return objects;
  for (Node* object : _animationObjList) {
    if (object) objects.emplace_back(object)->transform.scale = scale;
  }
  return objects;
}

void CommonButton::Bounce() {
  for (Node* object : HoldScale(firstScale)) {
    // The three steps are queued at once, so each is delayed by those before it: growing until 0.3
    // seconds, sinking until 0.4 and back at full scale at 0.5.
    const auto step = [&](Vec3 from, Vec3 to, float delay, float seconds) {
      _bounce.push_back(tween::Scale(*object, to, seconds).From(from).Delay(delay).RealTime());
    };
    step(firstScale, kFullScale, 0, kGrowTime);
    step(kFullScale, secondScale, kGrowTime, kReboundTime);
    step(secondScale, kFullScale, kGrowTime + kReboundTime, kReboundTime);
  }
}

}  // namespace Melvo::UI
