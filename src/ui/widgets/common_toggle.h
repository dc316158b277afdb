#pragma once

#include <vector>

#include "audio/fx_sound.h"
#include "engine/ui/controls/toggle.h"
#include "ui/event_delegate_list.h"
#include "ui/widgets/long_click.h"

namespace Melvo::UI {

// What the game's two toggles share.
class SoundingToggle : public Toggle {
 public:
  // Switches it on whenever it is enabled.
  bool isOnDefault = false;
  FXSound hoverSound = FXSound::None;
  FXSound clickSound = FXSound::None;
  float hoverSoundVolume = 1;
  float clickSoundVolume = 1;

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
};

// A toggle with a list of callbacks for each way. Changes made from inside those run no callbacks.
class CommonToggle : public SoundingToggle {
 public:
  EventDelegateList onSelected;
  EventDelegateList onUnselected;
  float LongClickDuration = 1;
  EventDelegateList onLongClick;

  std::vector<Binding> Bindings() const override;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void onValueCahanged(bool isOn);
  void TakeDefaultInGroup();

  bool isSendEvent = true;
  LongClick _longClick;
};

// A tab: its frames are shown while it is on.
class CommonTabToggle : public SoundingToggle {
 public:
  std::vector<Ref<Node>> _frames;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh(bool value);
  void TakeDefault();
};

}  // namespace Melvo::UI
