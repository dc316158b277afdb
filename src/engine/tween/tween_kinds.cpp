// The functions that make tweens. A target is the tween's owner, so the hooks may hold it by reference.

#include "engine/core/runtime.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine::tween {
namespace {

using Kind = TweenCourse::Kind;

// The overload picks the kind from the type of the end value, so the templates below need no
// argument for it.
Kind KindOf(float) { return Kind::Float; }
Kind KindOf(Vec3) { return Kind::Vector; }
Kind KindOf(Color) { return Kind::Color; }

void Assign(float& field, TweenValue value) { field = value; }
void Assign(Vec3& field, TweenValue value) { field = value.AsVec3(); }
void Assign(Color& field, TweenValue value) { field = value.AsColor(); }

int Index(Axis axis) { return static_cast<int>(axis); }

template <class T>
Tween Reporting(TweenOwner owner, T from, T to, float seconds) {
  // With neither `read` nor `write` set, the values reach nobody but onUpdate. From is needed
  // because there is no target to read a start from.
  return Service<Tweener>().Take().Begin(owner, KindOf(to), to, seconds).From(from);
}

template <class T>
TweenState& StateFor(T& field) {
  // The hooks are set before Begin, which resets only the plain data of the state and leaves hooks
  // alone.
  TweenState& state = Service<Tweener>().Take();
  state.read = [&field] { return TweenValue(field); };
  state.write = [&field](TweenValue value) { Assign(field, value); };
  return state;
}

template <class T>
Tween OfField(TweenOwner owner, T& field, T to, float seconds) {
  return StateFor(field).Begin(owner, KindOf(to), to, seconds);
}

// Pairs a getter with its setter, so that the same code can move a node in world or in local
// space.
struct Space {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr Space kWorld{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Space kLocal{&Node::LocalPosition, &Node::SetLocalPosition};

Tween OfPosition(Node& node, Space space, Vec3 to, float seconds) {
  TweenState& state = Service<Tweener>().Take();
  state.read = [&node, space] { return TweenValue((node.*space.get)()); };
  state.write = [&node, space](TweenValue value) { (node.*space.set)(value.AsVec3()); };
  return state.Begin(node, Kind::Vector, to, seconds);
}

Tween OfCoordinate(Node& node, Space space, Axis axis, float to, float seconds) {
  TweenState& state = Service<Tweener>().Take();
  state.read = [&node, space, axis] { return TweenValue((node.*space.get)()[Index(axis)]); };
  state.write = [&node, space, axis](TweenValue value) {
    // The position is read afresh at each step and one coordinate replaced, so tweens of X and Y
    // can run on the same node without undoing each other.
    Vec3 position = (node.*space.get)();
    position[Index(axis)] = value;
    (node.*space.set)(position);
  };
  return state.Begin(node, Kind::Float, to, seconds);
}

// The component becomes the tween's owner, as the colour that the hooks refer to lives inside it.
// Both pointers are set, or both are null.
struct Visual {
  Component* component = nullptr;
  Color* color = nullptr;
};

// The first match wins: on a node with both a Graphic and a SpriteRenderer, only the graphic's
// colour is tweened.
Visual VisualOf(const Node& node) {
  if (auto* graphic = node.Get<Graphic>()) return {graphic, &graphic->color};
  if (auto* sprite = node.Get<SpriteRenderer>()) return {sprite, &sprite->color};
  if (auto* renderer = node.Get<Renderer>()) return {renderer, &renderer->material.color};
  return {};
}

}  // namespace

Tween Value(TweenOwner owner, float from, float to, float seconds) {
  return Reporting(owner, from, to, seconds);
}
Tween Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds) {
  return Reporting(owner, from, to, seconds);
}
Tween Value(TweenOwner owner, Color from, Color to, float seconds) {
  return Reporting(owner, from, to, seconds);
}

// The value from 0 to 1 serves only as a timer. Even with 0 seconds the callback waits for a step
// and is not called from here.
Tween DelayedCall(TweenOwner owner, float seconds, Hook<void()> callback) {
  return Value(owner, 0, 1, seconds).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
  return OfPosition(node, kWorld, worldPosition, seconds);
}

Tween Move(Node& node, Axis axis, float worldCoordinate, float seconds) {
  return OfCoordinate(node, kWorld, axis, worldCoordinate, seconds);
}

Tween MoveLocal(Node& node, Vec3 localPosition, float seconds) {
  return OfPosition(node, kLocal, localPosition, seconds);
}

Tween MoveLocal(Node& node, Axis axis, float localCoordinate, float seconds) {
  return OfCoordinate(node, kLocal, axis, localCoordinate, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
  return OfField(node, node.transform.scale, scale, seconds);
}

// Refers to a single component of the scale, so the other axes stay free for other changes.
Tween Scale(Node& node, Axis axis, float scale, float seconds) {
  return OfField(node, node.transform.scale[Index(axis)], scale, seconds);
}

// The three angles are blended as plain numbers, with no search for the shorter way: from 350 to
// 10 it turns back through 180.
Tween RotateLocal(Node& node, Vec3 degrees, float seconds) {
  return OfField(node, node.transform.rotation, degrees, seconds);
}

Tween RotateAround(Node& node, Axis axis, float degrees, float seconds) {
  TweenState& state = StateFor(node.transform.rotation[Index(axis)]);
  const Tween turn = state.Begin(node, Kind::Float, degrees, seconds);
  // Set after Begin, which would reset it. When the tween starts, the angle read then is added to
  // the end value: standing at 30, a turn of 90 ends at 120.
  state.toIsRelative = true;
  return turn;
}

Tween Alpha(Node& node, float alpha, float seconds) {
  const Visual visual = VisualOf(node);
  // The tween ends with the component that holds the colour, even if the node lives on. Without
  // one, a tween from `alpha` to `alpha` keeps the timing, so OnComplete still comes when
  // expected.
  return visual.color ? OfField(*visual.component, visual.color->a, alpha, seconds)
                      : Value(node, alpha, alpha, seconds);
}

Tween Tint(Node& node, Color color, float seconds) {
  const Visual visual = VisualOf(node);
  return visual.color ? OfField(*visual.component, *visual.color, color, seconds)
                      : Value(node, color, color, seconds);
}

Tween GroupAlpha(Node& node, float alpha, float seconds) {
  auto* group = node.Get<CanvasGroup>();
  return group ? OfField(*group, group->alpha, alpha, seconds) : Value(node, alpha, alpha, seconds);
}

Tween Frames(Image& image, std::span<const SpritePtr> frames, float seconds) {
  TweenState& state = Service<Tweener>().Take();
  // The state shares ownership of the sprites until it is released, so the caller's span need not
  // outlive this call.
  state.frames.assign(frames.begin(), frames.end());
  const float count = static_cast<float>(frames.size());
  if (!frames.empty()) {
    state.write = [&image, &state, count](TweenValue frame) {
      // The value runs from 0 to the count, giving each frame an equal share: with 4 frames, 1.2
      // shows frame 1. The end value 4 is held to 3, as is any easing that overshoots. An empty
      // list has no valid index, hence no `write` for it.
      image.sprite = state.frames[static_cast<std::size_t>(std::clamp<float>(frame, 0, count - 1))];
    };
  }
  return state.Begin(image, Kind::Float, count, seconds);
}

// Components' tweens are found as well, because their owner records the node's id too. Their
// OnComplete is not raised.
void CancelAll(const Node& node) { Service<Tweener>().CancelAll(node.Id()); }

int RunningCount() { return Service<Tweener>().RunningCount(); }

}  // namespace engine::tween
