/*
 * Plays one tween from Begin to its end. Step adds the frame's time, waits out the delay, and
 * passes the value from ValueAt to `write` and then to `onUpdate`; FinishPass then counts the pass
 * and raises the completion. End empties the handles at once, while Release drops the hooks later
 * and readies the storage for its next use.
 */
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

// Frame times that add up to a duration must end it, however they were rounded.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Tween TweenState::Begin(TweenOwner tweenOwner, Kind valueKind, TweenValue end, float seconds) {
  // Replaces all the plain data, so nothing of the storage's previous tween remains, while hooks
  // set beforehand survive.
  static_cast<TweenCourse&>(*this) = {.owner = tweenOwner.id,
                                      .node = tweenOwner.nodeId,
                                      .to = end,
                                      .duration = std::max(seconds, 0.f),
                                      .kind = valueKind,
                                      .running = true};
  return Tween(Ref<TweenState>(this, identity.emplace()));
}

void TweenState::End() {
  running = false;
  identity.reset();
}

void TweenState::Release() {
  // Needed even here: a tween whose owner died stops running without End having been called.
  End();
  write = nullptr;
  onUpdate = nullptr;
  read = nullptr;
  onStart = nullptr;
  onComplete = nullptr;
  replaceFloat = nullptr;
  replaceVec2 = nullptr;
  replaceVec3 = nullptr;
  easeCurve.keys.clear();
  addedCurve.keys.clear();
  frames.clear();
  hint = nullptr;
}

// Any hook may cancel this tween or destroy its owner, so each is followed by a check.
void TweenState::Step(float seconds) {
  // Lets a tween without duration or delay finish although no time passes, as when the time scale
  // is 0.
  const bool needsNoTime = duration == 0 && delay <= 0 && !started;
  if (paused || (seconds <= 0 && !needsNoTime)) return;
  elapsed += seconds;
  if (!started) {
    if (elapsed < delay - kTimeTolerance) return;
    // Time beyond the delay counts for the pass: a delay of 0.5 reached at 0.6 starts it at 0.1.
    elapsed = std::max(elapsed - delay, 0.0);
    Start();
    if (!IsRunning()) return;
  }

  const bool passIsOver = elapsed >= duration - kTimeTolerance;
  // A duration of 0 always counts as over, so it is never divided by.
  const float ratio = passIsOver ? 1 : static_cast<float>(elapsed / duration);
  const TweenValue value = ValueAt(returning ? 1 - ratio : ratio);
  if (write && IsRunning()) write(value);
  if (onUpdate && IsRunning()) onUpdate(value);
  if (passIsOver && IsRunning()) FinishPass();
}

void TweenState::Start() {
  started = true;
  // Read only now, after the delay, so the tween starts from where its target then stands. A
  // relative end needs this start first.
  if (!hasFrom && read) from = read();
  if (toIsRelative) to.parts += from.parts;
  if (onStart) onStart();
}

TweenValue TweenState::ValueAt(float ratio) {
  float share = ease == EaseType::animationCurve && !easeCurve.keys.empty() ? easeCurve.Evaluate(ratio)
                                                                            : Ease(ease, ratio);
  if (kind == Kind::Color) share = Adjusted(share, ratio);
  TweenValue value = to;
  // At a share of 1 the end value is used as it is, free of rounding.
  if (share != 1) value.parts = from.parts + (to.parts - from.parts) * share;
  if (kind == Kind::Color) return value;

  if (kind == Kind::Float) return Adjusted(value, ratio);
  if (replaceVec3) return replaceVec3(value.AsVec3());
  if (replaceVec2) return Vec3(replaceVec2(Vec2(value.AsVec3())), value.parts.z);
  return value;
}

float TweenState::Adjusted(float value, float ratio) {
  if (!addedCurve.keys.empty()) value += addedCurve.Evaluate(ratio);
  return replaceFloat ? replaceFloat(value) : value;
}

void TweenState::FinishPass() {
  // An endless count is negative and is never decremented.
  const bool wasLast = passesLeft > 0 && --passesLeft == 0;
  if (wasLast) End();
  // The time left over goes to the next pass, so that a loop does not drift.
  elapsed = std::clamp<double>(elapsed - duration, 0, duration);
  returning = pingPong && !returning;
  if (onComplete && (wasLast || completesEveryPass)) onComplete();
}

}  // namespace engine
