#pragma once

#include <optional>
#include <vector>

#include "audio/fx_sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "ui/event_delegate_list.h"
#include "ui/widgets/long_click.h"

namespace Melvo::UI {

// The button of every screen: it gives under the finger, and clicks with a sound and a small bounce.
class CommonButton : public Button {
 public:
  enum class ClickAnimationType { None = 0, Default = 1 };

  EventDelegateList _onClickEvent;
  FXSound _clickSound = FXSound::Btn_Click;
  float _clickSoundVolume = 1;

  ClickAnimationType _animationType = ClickAnimationType::Default;
  // What gives and bounces. Each is left at scale 1.
  std::vector<Ref<Node>> _animationObjList;
  Vec3 firstScale{0.9f, 0.9f, 1};
  Vec3 secondScale{0.98f, 0.98f, 1};

  // Ignores a click that follows the last one within `_clickDelayTime` seconds of real time.
  bool _useClickDelay = false;
  float _clickDelayTime = 0.5f;

  float _longClickDuration = 1;
  ControlEvent<> _onLongClick;

  std::vector<Binding> Bindings() const override;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnPressedChanged() override;

 private:
  bool AcceptClick();
  // Stops any bounce, and answers the objects that are left at this scale.
  std::vector<Node*> HoldScale(Vec3 scale);
  void Bounce();

  LongClick _longClick;
  std::optional<double> _clickTime;
  std::vector<Tween> _bounce;
};

}  // namespace Melvo::UI
