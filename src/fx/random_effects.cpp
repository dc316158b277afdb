/*
 * Keeps effects going in passes that chain themselves: NextPass() starts the tween that
 * StartPass() makes and is called again when it completes. Each StartPass() draws its length and
 * easing anew. `pass_` holds the latest tween, through which enabling and disabling find out about
 * it or stop it.
 */
#include "fx/random_effects.h"

#include "app/common_utility.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/graphic.h"

namespace Melvo {
namespace {

float Between(float min, float max) { return Random().Range(min, max); }

Vec3 Between(Vec3 min, Vec3 max) {
  return {Between(min.x, max.x), Between(min.y, max.y), Between(min.z, max.z)};
}

Color Between(Color min, Color max) {
  return {Between(min.r, max.r), Between(min.g, max.g), Between(min.b, max.b), Between(min.a, max.a)};
}

// The z is always 0, so a wandering node ends its pass at that depth.
Vec3 Inside(const Rect& box) { return Between(Vec3(box.min, 0), Vec3(box.max, 0)); }

EaseType OneOf(const std::vector<EaseType>& easings) {
  // Relies on the integer range leaving out its upper bound; the index would otherwise run past
  // the list.
  return easings.empty() ? EaseType::linear : easings[Random().Range(0, static_cast<int>(easings.size()))];
}

}  // namespace

void RandomEffect::OnEnable() {
  // A pass that outlived the disabling goes on and chains by itself; starting another would have
  // two tweens move the node.
  if (!pass_.IsRunning()) NextPass();
}

void RandomEffect::OnDisable() {
  if (!FinishesItsPass()) pass_.Clear();
}

void RandomEffect::NextPass() {
  // This check ends the chain: a pass that completes while the effect is disabled starts no other.
  if (IsActiveAndEnabled()) pass_ = StartPass().OnComplete([this] { NextPass(); });
}

Tween RandomMoveObject::StartPass() {
  const float seconds = Between(_minMoveTime, _maxMoveTime) * (_isSpline ? 2 : 1);
  // Begins where the node stands, so passes join without a jump, also after one was cut short.
  const Vec3 start = GetNode().transform.position;
  const Vec3 end = Inside(_bound);
  // With its control point halfway, the curve is a straight line at an even pace.
  const Vec3 control = _isSpline ? Inside(_bound) : (start + end) / 2.f;
  return tween::Value(*this, 0, 1, seconds)
      .Ease(OneOf(_AniTweenType))
      .OnUpdate([this, start, control, end](float t) {
        GetNode().transform.position = CommonUtility::BezierCurve(t, start, control, end);
      });
}

Tween RandomFade::StartPass() {
  // Every pass starts at `_minAlpha` again, so without the sine the alpha jumps back between
  // passes.
  return tween::Value(*this, _minAlpha, _maxAlpha, Between(_minAniTime, _maxAniTime))
      .Ease(OneOf(_tweenTypeList))
      .OnUpdate([this](float value) { SetAlpha(_isPingpong ? std::sin(kPi * value) : value); });
}

void RandomAlpha::SetAlpha(float alpha) {
  for (const Ref<Graphic>& graphic : _alphaImageList) graphic->color.a = alpha;
}

void RandomAlphaObject::SetAlpha(float alpha) {
  for (const Ref<Renderer>& renderer : _alphaObjectList) renderer->material.color.a = alpha;
}

Tween RandomColorObject::StartPass() {
  const float seconds = Between(_minColorTime, _maxColorTime);
  return tween::Tint(GetNode(), Between(_minColor, _maxColor), seconds).Ease(OneOf(_aniTweenType));
}

Tween RandomScaleObject::StartPass() {
  const float seconds = Between(_minScaleTime, _maxScaleTime);
  // A draw of 0.5 between (1, 2, 1) and (2, 4, 1) gives (1.5, 3, 1).
  return tween::Scale(GetNode(), Lerp(_minScale, _maxScale, Random().Value()), seconds)
      .Ease(OneOf(_aniTweenType));
}

Tween RandomRotate::StartPass() {
  const float seconds = Between(_minAniTime, _maxAniTime);
  // Unlike the scale, each axis gets a draw of its own.
  return tween::RotateLocal(GetNode(), Between(_minRotate, _maxRotate), seconds).Ease(OneOf(_tweenTypeList));
}

}  // namespace Melvo
