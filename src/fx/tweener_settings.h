#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/tween/easing.h"

namespace Melvo {

// What a step changes. The kinds of one axis take their values from x.
enum class TweenType {
  None = 0,
  Move = 1,
  MoveX = 2,
  MoveY = 3,
  MoveZ = 4,
  LocalMove = 5,
  LocalMoveX = 6,
  LocalMoveY = 7,
  LocalMoveZ = 8,
  // These five change nothing.
  TargetMove = 50,
  TargetRotate = 50,
  TargetScale = 50,
  TargetMoveLocal = 51,
  TargetRotateLocal = 51,
  // About one axis, the value is degrees a frame.
  Rotate = 100,
  RotateX = 101,
  RotateY = 102,
  RotateZ = 103,
  LocalRotate = 104,
  LocalRotateX = 105,
  LocalRotateY = 106,
  LocalRotateZ = 107,
  Scale = 200,
  ScaleX = 201,
  ScaleY = 202,
  ScaleZ = 203,
  Color = 1000,
  ColorTarget = 1001,  // the colour named `typeTarget` in the renderer's material
  ColorAlpha = 1002,
  CanvasGroupAlpha = 1003,
  // These flip at the end of every pass.
  ToggleActive = 1100,
  ToggleRenderer = 1101,
};

// With Clamp and PingPong, a `loopCount` of 0 is endless.
enum class TweenLoopType { None = 0, LoopOnce = 1, Clamp = 2, PingPong = 3 };

// One animation step, as a template describes it.
struct TweenerSettings {
  std::string name;
  bool isContinue = false;         // in a sequence, the next step does not wait for this one
  bool enableStart = false;        // activates each target at the start
  bool disableEnd = false;         // deactivates each target at its end
  bool fromOnCreate = false;       // the targets take the from-state when the owner is created
  std::vector<Ref<Node>> targets;  // none: the owner's node
  TweenType type = TweenType::Move;
  std::string typeTarget;
  Vec3 from{0};
  Vec3 to{0};
  Color fromColor = kWhite;
  Color toColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Object> hint;
  bool isMultiDelay = false;
  float delay = 0;
  std::vector<float> delays;  // by target, with `isMultiDelay`; 0 falls back to `delay`
  float duration = 0.5f;
  float blendTime = 0.1f;  // in which a target glides from where it is into the step's path
  TweenLoopType loopType = TweenLoopType::None;
  int loopCount = 0;
  EaseType easing = EaseType::linear;
  Curve curve;  // the easing, when that is animationCurve
  Curve additiveCurve;
};

}  // namespace Melvo
