#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/hook.h"

// Values that change by themselves over time:
//
//   fade_.Clear();
//   fade_ = tween::Value(*this, 0, 1, 0.3f)
//               .Ease(EaseType::easeOutQuad)
//               .OnUpdate([this](float v) { Show(v); })
//               .OnComplete([this] { Finish(); });
//
// A tween ends silently when its owner or target is destroyed, and goes on when that is only deactivated.
// It takes its first step in the next Phase::Tweens; one in game time stands still while the time scale is 0.
namespace engine {

class Component;
class Image;
class Node;
struct Sprite;
struct Curve;
struct TweenState;

// A float, a Vec3 or a Color, as a tween carries it.
struct TweenValue {
  TweenValue() = default;
  TweenValue(float value) : parts(value, 0, 0, 0) {}
  TweenValue(Vec3 value) : parts(value, 0) {}
  TweenValue(Color value) : parts(value.r, value.g, value.b, value.a) {}

  operator float() const { return parts.x; }
  Vec3 AsVec3() const { return {parts.x, parts.y, parts.z}; }
  Color AsColor() const { return {parts.x, parts.y, parts.z, parts.w}; }

  glm::vec4 parts{0};
};

// Names one tween for ever. Once that has ended, which it has by the time of its last OnComplete, every
// operation does nothing. By default a tween is linear, plays once, and starts from its target's own value.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(Ref<TweenState> state) : state_(state) {}

  // Also while it is delayed or paused.
  bool IsRunning() const { return State() != nullptr; }
  // With `complete`, its OnComplete is raised. The value stays where it is.
  void Cancel(bool complete = false) const;
  // Cancels it and empties this handle.
  void Clear(bool complete = false);
  Tween Pause() const;
  Tween Resume() const;

  Tween From(TweenValue start) const;
  Tween Delay(float seconds) const;
  Tween Ease(EaseType type) const;
  // A curve without keys is ignored.
  Tween Ease(const Curve& curve) const;
  // Ignores the time scale.
  Tween RealTime(bool realTime = true) const;

  // Plays it `count` times, each from the start: once for 0, without end for kEndless.
  Tween Repeat(int count) const;
  Tween Once() const { return Repeat(0); }
  // As Repeat, but a count of 0 is endless too.
  Tween Clamp(int count = kEndless) const { return Repeat(count == 0 ? kEndless : count); }
  // There and back `count` times; 0 is endless too.
  Tween PingPong(int count = kEndless) const;

  // When the delay is over.
  Tween OnStart(Hook<void()> callback) const;
  // `callback` takes a float, a Vec3 or a Color, whichever is tweened.
  template <class Function>
  Tween OnUpdate(Function callback) const {
    return SetUpdate([callback = std::move(callback)](TweenValue value) mutable {
      if constexpr (std::is_invocable_v<Function&, float>)
        callback(static_cast<float>(value));
      else if constexpr (std::is_invocable_v<Function&, Vec3>)
        callback(value.AsVec3());
      else
        callback(value.AsColor());
    });
  }
  Tween OnComplete(Hook<void()> callback) const;
  // OnComplete is then raised after every pass, and not only after the last.
  Tween CompleteEveryPass() const;

  // These adjust the eased value before it is used. The first two are for tweens of a float and of a colour
  // (there: the share of the way), in this order; a tween of a Vec3 takes the Vec3 hook, or else the Vec2
  // one.
  Tween AddCurve(const Curve& offsetOverPass) const;
  Tween ReplaceFloat(Hook<float(float)> hook) const;
  Tween ReplaceVec2(Hook<Vec2(Vec2)> hook) const;
  Tween ReplaceVec3(Hook<Vec3(Vec3)> hook) const;
  bool ReplacesFloat() const;

  // A label for whoever debugs.
  Tween SetHint(Ref<Object> hint) const;
  Ref<Object> Hint() const;

 private:
  TweenState* State() const;
  template <class Change>
  Tween With(Change change) const;
  Tween SetUpdate(Hook<void(TweenValue)> callback) const;

  Ref<TweenState> state_;
};

// The node or the component that a tween lives no longer than.
struct TweenOwner {
  TweenOwner(Node& node);
  TweenOwner(Component& component);

  ObjectId id;
  ObjectId nodeId;
};

enum class Axis { X, Y, Z };

namespace tween {

// These three only report, through OnUpdate.
Tween Value(TweenOwner owner, float from, float to, float seconds);
Tween Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds);
Tween Value(TweenOwner owner, Color from, Color to, float seconds);
Tween DelayedCall(TweenOwner owner, float seconds, Hook<void()> callback);

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween Move(Node& node, Axis axis, float worldCoordinate, float seconds);
Tween MoveLocal(Node& node, Vec3 localPosition, float seconds);
Tween MoveLocal(Node& node, Axis axis, float localCoordinate, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, Axis axis, float scale, float seconds);
Tween RotateLocal(Node& node, Vec3 degrees, float seconds);
// Turns from wherever it stands; about Z, a positive angle is anticlockwise.
Tween RotateAround(Node& node, Axis axis, float degrees, float seconds);

// The node's own graphic, or else its renderer. With neither they still run, and change nothing.
Tween Alpha(Node& node, float alpha, float seconds);
Tween Tint(Node& node, Color color, float seconds);
// The same for its canvas group.
Tween GroupAlpha(Node& node, float alpha, float seconds);
// Shows the frames in turn; `seconds` is for all of them. Add Clamp() to loop.
Tween Frames(Image& image, std::span<const std::shared_ptr<Sprite>> frames, float seconds);

// Cancels the tweens of the node and of its components.
void CancelAll(const Node& node);
int RunningCount();

}  // namespace tween
}  // namespace engine
