#include "screens/ingame/result/levelup_gauge_animation.h"

namespace Melvo {

void LevelupGaugeAnimation::Awake() {
  gaugeWidth_ = GetNode().Size().x;
  _positionCurve = Curve::Linear({{0, 0}, {1, 1}});
  // It swells and shrinks so that it never reaches past either end.
  _WidthCurve = Curve::Linear({{0, 0}, {0.4f, 1}, {1, 0}});
  _positionCurve.wrap = _WidthCurve.wrap = Curve::Wrap::Loop;
}

void LevelupGaugeAnimation::Update() {
  const auto time = static_cast<float>(Time().UnscaledNow() * _speed);
  const float half = gaugeWidth_ / 2;
  Transform& shine = GetNode().transform;
  shine.position.x = Lerp(-half, half, _positionCurve.Evaluate(time));
  shine.size.x = Lerp(0.0f, half, _WidthCurve.Evaluate(time));
}

}  // namespace Melvo
