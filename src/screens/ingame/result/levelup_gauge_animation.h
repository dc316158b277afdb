#pragma once

#include "app/common_behaviour.h"

namespace Melvo {

// A shine that sweeps along a gauge, again and again. Its node starts as wide as the gauge.
class LevelupGaugeAnimation : public CommonBehaviour {
 public:
  float _speed = 1.1f;  // sweeps a second

 private:
  void Awake() override;
  void Update() override;

  Curve _positionCurve;
  Curve _WidthCurve;
  float gaugeWidth_ = 0;
};

}  // namespace Melvo
