#pragma once

#include "app/singleton.h"

namespace Melvo {

// The developers' overlay: writes the frame time and a few counts into the Text on its node, once a second.
class FPSDisplay : public Component {
 public:
  static FPSDisplay* Instance() { return InstanceSlot<FPSDisplay>(); }

 private:
  void Awake() override;
  void OnEnable() override { report_ = StartTask(Report()); }
  void OnDisable() override { report_.Stop(); }
  void Update() override;
  Task Report();

  float deltaTime = 0;  // smoothed
  TaskHandle report_;
};

}  // namespace Melvo
