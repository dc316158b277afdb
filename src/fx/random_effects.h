#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace Melvo {

// Livens up a node for as long as it is enabled, in passes of random length. Each pass takes an easing at
// random from the effect's list, or a linear one if that is empty.
class RandomEffect : public CommonBehaviour {
 protected:
  virtual Tween StartPass() = 0;
  // Whether a pass runs to its end after the effect is disabled.
  virtual bool FinishesItsPass() const { return false; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void NextPass();

  Tween pass_;
};

// Wanders about in a box around where it woke.
class RandomMoveObject : public RandomEffect {
 public:
  float _minMoveTime = 2;
  float _maxMoveTime = 3;
  Vec2 _moveDistance{0};   // the size of the box
  bool _isSpline = false;  // curves, which take twice the time, in place of straight lines
  std::vector<EaseType> _AniTweenType;

 private:
  void Awake() override { _bound = Rect::Around(Vec2(GetNode().transform.position), _moveDistance); }
  Tween StartPass() override;
  bool FinishesItsPass() const override { return _isSpline; }

  Rect _bound;
};

// Fades something from `_minAlpha` to `_maxAlpha`, again and again.
class RandomFade : public RandomEffect {
 public:
  float _minAniTime = 0;
  float _maxAniTime = 0;
  float _minAlpha = 0;
  float _maxAlpha = 0;
  bool _isPingpong = false;  // takes the sine of the value's half turn: from 0 to 1 fades in and out again
  std::vector<EaseType> _tweenTypeList;

 private:
  Tween StartPass() override;
  virtual void SetAlpha(float alpha) = 0;
};

class RandomAlpha : public RandomFade {
 public:
  std::vector<Ref<Graphic>> _alphaImageList;

 private:
  void SetAlpha(float alpha) override;
};

class RandomAlphaObject : public RandomFade {
 public:
  std::vector<Ref<Renderer>> _alphaObjectList;

 private:
  void SetAlpha(float alpha) override;
};

// Each channel is drawn by itself.
class RandomColorObject : public RandomEffect {
 public:
  float _minColorTime = 0;
  float _maxColorTime = 0;
  Color _minColor;
  Color _maxColor;
  std::vector<EaseType> _aniTweenType;

 private:
  Tween StartPass() override;
};

// One draw serves all three axes, so the shape keeps its proportions.
class RandomScaleObject : public RandomEffect {
 public:
  float _minScaleTime = 0;
  float _maxScaleTime = 0;
  Vec3 _minScale{1};
  Vec3 _maxScale{1};
  std::vector<EaseType> _aniTweenType;

 private:
  Tween StartPass() override;
};

class RandomRotate : public RandomEffect {
 public:
  float _minAniTime = 0;
  float _maxAniTime = 0;
  Vec3 _minRotate{0};
  Vec3 _maxRotate{0};
  std::vector<EaseType> _tweenTypeList;

 private:
  Tween StartPass() override;
};

}  // namespace Melvo
