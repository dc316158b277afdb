/*
 * Turns the settings of one animation step into a tween, along with a flip for the toggles or, for
 * some kinds, the value the target has at that moment. Make() chooses the end values and passes
 * them to OfTransform() or OfLook(), which pick the tween by kind. InitBlend() then uses the
 * stored value to lead the target smoothly from where it stands into the tween, by replacing the
 * tween's values for a while.
 */
#include "fx/step_tween.h"

#include "engine/graphics/renderer.h"
#include "fx/world_angles.h"

namespace Melvo {
namespace {

// The kinds of one axis follow their kind of three, in the order X, Y, Z.
int AxisAfter(TweenType whole, TweenType type) {
  // MoveY stands two after Move, so it gives 2 - 1 = 1, the index of y. Reordering the enum would
  // break this.
  return static_cast<int>(type) - static_cast<int>(whole) - 1;
}

template <class SetState>
StepTween Toggle(Node& target, float seconds, bool state, SetState set) {
  // The tween changes nothing by itself and only measures time. The flip keeps its own copy of the
  // state, read when the step is made, and inverts it at each call, so it does not notice changes
  // made elsewhere in between.
  return {.tween = tween::Value(target, 0, 1, seconds).CompleteEveryPass(),
          .flip = [state, set]() mutable { set(state = !state); }};
}

StepTween OfTransform(TweenType type, Node& target, Vec3 from, Vec3 to, float seconds) {
  using enum TweenType;
  // Adds the tween's value at every update, so the ends are degrees per update and not angles to
  // reach: a steady 2 turns the node by 20 degrees in ten updates. World and local kinds both turn
  // the local rotation.
  const auto spin = [&](int axis) -> StepTween {
    return {tween::Value(target, from.x, to.x, seconds).OnUpdate([&target, axis](float degrees) {
      target.transform.rotation[axis] += degrees;
    })};
  };
  switch (type) {
    case Move:
      // Read while the step is being made, for InitBlend() to start from.
      return {.tween = tween::Move(target, to, seconds).From(from), .present = target.WorldPosition()};
    case MoveX:
    case MoveY:
    case MoveZ: {
      const int axis = AxisAfter(Move, type);
      // Kinds of one axis take their ends from the x of the vectors, whichever axis they move:
      // MoveY to (5, 0, 0) brings y to 5.
      return {.tween = tween::Move(target, Axis{axis}, to.x, seconds).From(from.x),
              .present = target.WorldPosition()[axis]};
    }
    case LocalMove:
      return {.tween = tween::MoveLocal(target, to, seconds).From(from), .present = target.LocalPosition()};
    case LocalMoveX:
    case LocalMoveY:
    case LocalMoveZ: {
      const int axis = AxisAfter(LocalMove, type);
      return {.tween = tween::MoveLocal(target, Axis{axis}, to.x, seconds).From(from.x),
              .present = target.LocalPosition()[axis]};
    }
    case Rotate:
      return {.tween = tween::Value(target, from, to, seconds).OnUpdate([&target](Vec3 degrees) {
                SetWorldAngles(target, degrees);
              }),
              .present = WorldAngles(&target)};
    case LocalRotate:
      return {.tween = tween::RotateLocal(target, to, seconds).From(from),
              .present = target.transform.rotation};
    case RotateX:
    case RotateY:
    case RotateZ: return spin(AxisAfter(Rotate, type));
    case LocalRotateX:
    case LocalRotateY:
    case LocalRotateZ: return spin(AxisAfter(LocalRotate, type));
    case Scale:
      return {.tween = tween::Scale(target, to, seconds).From(from), .present = target.transform.scale};
    case ScaleX:
    case ScaleY:
    // Stores no present value, so InitBlend() leaves this kind as it is, like the spins above.
    case ScaleZ: return {tween::Scale(target, Axis{AxisAfter(Scale, type)}, to.x, seconds).From(from.x)};
    default: return {};
  }
}

StepTween OfLook(const TweenerSettings& step, Node& target, Color from, Color to, float seconds) {
  const Ref<Renderer> renderer = target.Get<Renderer>();
  switch (step.type) {
    case TweenType::Color: return {tween::Tint(target, to, seconds).From(from)};
    case TweenType::ColorTarget:
      return {
          tween::Value(target, from, to, seconds).OnUpdate([renderer, name = step.typeTarget](Color color) {
            // Tested at each update, as the renderer may go while the tween runs.
            if (renderer) renderer->material.SetColor(name, color);
          })};
    case TweenType::ColorAlpha: return {tween::Alpha(target, to.a, seconds).From(from.a)};
    case TweenType::CanvasGroupAlpha: return {tween::GroupAlpha(target, to.a, seconds).From(from.a)};
    case TweenType::ToggleActive:
      // Starts from the node's own switch, not from whether its parents let it show.
      return Toggle(target, seconds, target.IsActiveSelf(), [&target](bool on) { target.SetActive(on); });
    case TweenType::ToggleRenderer:
      if (!renderer) return {};
      return Toggle(target, seconds, renderer->IsEnabled(), [renderer](bool on) {
        if (renderer) renderer->SetEnabled(on);
      });
    default: return {};
  }
}

// A replacement hook that calls `remove` once the blend is over.
template <class T, class Remove>
auto Blend(T present, float seconds, Remove remove) {
  // The clock starts when the hook is made, not at the tween's first update. With a present value
  // of 0 and a tween value of 8, a quarter of the way in gives 2. `seconds` must be above 0, which
  // InitBlend() sees to.
  return [present, seconds, remove, startTime = Time().Now()](T value) {
    const float share = static_cast<float>(Time().Now() - startTime) / seconds;
    if (share < 1) return Lerp(present, value, share);
    // From here on the tween's values pass unchanged.
    remove();
    return value;
  };
}

}  // namespace

StepTween StepTween::Make(const TweenerSettings& step, Node& target, StepEnd start, StepEnd end,
                          float seconds) {
  // Either end can serve as start or finish, so the same settings can also be played backwards.
  const auto vector = [&](StepEnd which) { return which == StepEnd::From ? step.from : step.to; };
  const auto color = [&](StepEnd which) { return which == StepEnd::From ? step.fromColor : step.toColor; };
  // Relies on the order of the enum: the kinds before `Color` work on vectors, the rest on colours
  // or switches.
  const StepTween made = step.type < TweenType::Color
                             ? OfTransform(step.type, target, vector(start), vector(end), seconds)
                             : OfLook(step, target, color(start), color(end), seconds);
  made.tween.SetHint(step.hint);
  return made;
}

void StepTween::InitBlend(float seconds) const {
  if (seconds <= 0) return;
  // The hooks capture this copy and not the StepTween, which may be gone before the blend is over.
  const Tween self = tween;
  // A step that stored neither a number nor a vector gets no blend.
  if (const auto* value = std::get_if<float>(&present)) {
    self.ReplaceFloat(Blend(*value, seconds, [self] { self.ReplaceFloat(nullptr); }));
  } else if (const auto* vector = std::get_if<Vec3>(&present)) {
    self.ReplaceVec3(Blend(*vector, seconds, [self] { self.ReplaceVec3(nullptr); }));
  }
}

}  // namespace Melvo
