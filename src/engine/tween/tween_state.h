#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/tween/tween.h"

namespace engine {

// What is plain data about a tween. A frame's step reads all of it, so it is kept together.
struct TweenCourse {
  enum class Kind : std::uint8_t { Float, Vector, Color };

  ObjectId owner;
  ObjectId node;
  TweenValue from;
  TweenValue to;
  double elapsed = 0;  // of this pass
  float duration = 0;
  float delay = 0;
  int passesLeft = 1;  // or Tween::kEndless
  EaseType ease = EaseType::linear;
  Kind kind = Kind::Float;
  bool running = false;
  bool started = false;
  bool paused = false;
  bool realTime = false;
  bool hasFrom = false;
  bool toIsRelative = false;
  bool pingPong = false;
  bool returning = false;
  bool completesEveryPass = false;
};

// The storage of one tween. It is used again and again, and keeps the capacity of its vectors.
struct TweenState : TweenCourse {
  Tween Begin(TweenOwner tweenOwner, Kind valueKind, TweenValue end, float seconds);
  bool IsRunning() const { return running && owner.IsAlive(); }
  void Step(float seconds);
  // Empties its handles. What its hooks captured stays until Release, since one of them may be running.
  void End();
  void Release();

  std::optional<Object> identity;  // what the handles watch
  Hook<void(TweenValue)> write;
  Hook<void(TweenValue)> onUpdate;
  Hook<TweenValue()> read;
  Hook<void()> onStart;
  Hook<void()> onComplete;
  Hook<float(float)> replaceFloat;
  Hook<Vec2(Vec2)> replaceVec2;
  Hook<Vec3(Vec3)> replaceVec3;
  Curve easeCurve;
  Curve addedCurve;
  std::vector<std::shared_ptr<Sprite>> frames;
  Ref<Object> hint;

 private:
  void Start();
  TweenValue ValueAt(float ratio);
  float Adjusted(float value, float ratio);
  void FinishPass();
};

}  // namespace engine
