/*
 * Carries out what a tween's handle is asked on the state that its copies share. Setters pass a
 * small change to With, which applies it only while the tween runs and returns the handle, so that
 * calls chain. A change takes effect when the state is next stepped.
 */
#include "engine/tween/tween.h"

#include "engine/core/node.h"
#include "engine/tween/tween_state.h"

namespace engine {

// Both ids are the node's own. `nodeId` is initialised from `id`, so `id` must stay declared
// first.
TweenOwner::TweenOwner(Node& node) : id(node.Id()), nodeId(id) {}
TweenOwner::TweenOwner(Component& component) : id(component.Id()), nodeId(component.GetNode().Id()) {}

// Null also for a tween whose owner has died but whose storage has not been released yet, so the
// handle counts as ended at once.
TweenState* Tween::State() const {
  TweenState* state = state_.Get();
  return state && state->IsRunning() ? state : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  if (TweenState* state = State()) change(*state);
  return *this;
}

void Tween::Cancel(bool complete) const {
  TweenState* state = State();
  if (!state) return;
  // Ended before the completion is raised, so that inside the callback the tween no longer runs
  // and another Cancel does nothing. End leaves the hooks in place, so onComplete can still be
  // called.
  state->End();
  if (complete && state->onComplete) state->onComplete();
}

// Emptied first, so that a new tween which the completion stores here is kept.
void Tween::Clear(bool complete) { std::exchange(*this, {}).Cancel(complete); }

Tween Tween::Pause() const {
  return With([](TweenState& state) { state.paused = true; });
}

Tween Tween::Resume() const {
  return With([](TweenState& state) { state.paused = false; });
}

Tween Tween::From(TweenValue start) const {
  return With([&](TweenState& state) {
    state.from = start;
    state.hasFrom = true;
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::Ease(EaseType type) const {
  return With([&](TweenState& state) { state.ease = type; });
}

Tween Tween::Ease(const Curve& curve) const {
  return With([&](TweenState& state) {
    state.ease = EaseType::animationCurve;
    state.easeCurve = curve;
  });
}

Tween Tween::RealTime(bool realTime) const {
  return With([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::Repeat(int count) const {
  return With([&](TweenState& state) {
    // Any negative count becomes kEndless, 0 becomes 1, and 3 stays 3.
    state.passesLeft = count < 0 ? kEndless : std::max(count, 1);
    state.pingPong = false;
  });
}

Tween Tween::PingPong(int count) const {
  // There and back are two passes, so 2 gives four; 0 and -1 both end up endless. The flag is set
  // last because Repeat, which Clamp calls, clears it.
  return Clamp(2 * count).With([](TweenState& state) { state.pingPong = true; });
}

Tween Tween::OnStart(Hook<void()> callback) const {
  return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::SetUpdate(Hook<void(TweenValue)> callback) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Hook<void()> callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::CompleteEveryPass() const {
  return With([](TweenState& state) { state.completesEveryPass = true; });
}

Tween Tween::AddCurve(const Curve& offsetOverPass) const {
  return With([&](TweenState& state) { state.addedCurve = offsetOverPass; });
}

Tween Tween::ReplaceFloat(Hook<float(float)> hook) const {
  return With([&](TweenState& state) { state.replaceFloat = std::move(hook); });
}

Tween Tween::ReplaceVec2(Hook<Vec2(Vec2)> hook) const {
  return With([&](TweenState& state) { state.replaceVec2 = std::move(hook); });
}

Tween Tween::ReplaceVec3(Hook<Vec3(Vec3)> hook) const {
  return With([&](TweenState& state) { state.replaceVec3 = std::move(hook); });
}

// IsRunning comes first, since the state may be reached only while the tween runs.
bool Tween::ReplacesFloat() const { return IsRunning() && state_->replaceFloat; }

Tween Tween::SetHint(Ref<Object> hint) const {
  return With([&](TweenState& state) { state.hint = hint; });
}

Ref<Object> Tween::Hint() const { return IsRunning() ? state_->hint : Ref<Object>(); }

}  // namespace engine
