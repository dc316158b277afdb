#pragma once

#include "app/prelude.h"
#include "engine/ui/controls/event_system.h"

namespace Melvo {

// Makes a drag begin after the same distance on the glass, whatever the screen's pixels are like.
class DragThreshold : public Component {
 public:
  static constexpr float inchToCm = 2.54f;

  float dragThresholdCM = 0.5f;

 protected:
  void Awake() override {
    Service<EventSystem>().dragThreshold =
        static_cast<int>(dragThresholdCM * application::ScreenDpi() / inchToCm);
  }
};

}  // namespace Melvo
