#pragma once

#include <vector>

#include "app/common_behaviour.h"

namespace Melvo {

// Jitters some nodes for a while, and puts them back where they were when it woke.
class ShakeObject : public CommonBehaviour {
 public:
  struct ShakeObjectInfo {
    Ref<Node> transform;
    bool isUI = false;  // whether its units are design pixels
  };

  std::vector<ShakeObjectInfo> _shakeObjectList;
  float _shakeDistance = 0;  // in world units, to each side
  float _shakeMoveTime = 0;

  void StartShake();

  void ListHandlers(Handlers& handlers) override { handlers.Add("StartShake", &ShakeObject::StartShake); }

 private:
  void Awake() override;
  void Displace(float distance);

  std::vector<Vec3> _originePos;
};

}  // namespace Melvo
