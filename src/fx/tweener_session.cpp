/*
 * Runs one animation step by making a tween for each target and treating the first completion as
 * the end of the whole step. Run cancels the previous tweens, numbers the new play and has
 * PlayTarget build, time and record each tween. Completions return through OnTweenComplete, which
 * accepts one per play and resets the state before it tells anyone.
 */
#include "fx/tweener_session.h"

#include "fx/step_tween.h"

namespace Melvo {

void TweenerSession::Init(Node& gameObject) {
  subTarget = gameObject;
  if (!fromOnCreate) return;
  for (const Ref<Node>& target : Targets()) {
    if (!target) continue;
    const StepTween bare = StepTween::Make(*this, *target, StepEnd::From, StepEnd::From, 0);
    tweens.push_back(bare.tween.OnComplete(bare.flip));
  }
}

void TweenerSession::Run(bool reverse, Action finished) {
  Stop();
  ++play_;
  _isCompleted = false;
  finished_ = std::move(finished);
  const auto all = Targets();
  for (std::size_t idx = 0; idx < all.size(); ++idx) {
    if (all[idx]) PlayTarget(idx, *all[idx], reverse);
  }
  _isStarted = true;
  OnStart.Execute();
}

void TweenerSession::PlayTarget(std::size_t idx, Node& target, bool reverse) {
  const bool activates = reverse ? disableEnd : enableStart;
  const bool deactivates = reverse ? enableStart : disableEnd;
  if (activates) target.SetActive(true);

  const StepTween made = reverse ? StepTween::Make(*this, target, StepEnd::To, StepEnd::From, duration)
                                 : StepTween::Make(*this, target, StepEnd::From, StepEnd::To, duration);
  made.InitBlend(blendTime);
  SetTiming(made.tween, idx);
  // The tween lives as long as its target, which may be longer than this step.
  made.tween.OnComplete(
      [self = Ref<TweenerSession>(this), &target, flip = made.flip, deactivates, play = play_] {
        flip();
        if (deactivates) target.SetActive(false);
        if (self) self->OnTweenComplete(play);
      });
  tweens.push_back(made.tween);
}

void TweenerSession::SetTiming(Tween tween, std::size_t idx) const {
  // With delays of 0.3 and 0 and a common delay of 1, the first target waits 0.3, the second and
  // any further one 1.
  const bool ownDelay = isMultiDelay && idx < delays.size() && delays[idx] > 0;
  tween.Delay(ownDelay ? delays[idx] : delay).Ease(easing).AddCurve(additiveCurve);
  if (easing == EaseType::animationCurve) tween.Ease(curve);
  switch (loopType) {
    case TweenLoopType::None: tween.Repeat(loopCount); break;
    case TweenLoopType::LoopOnce: tween.Once(); break;
    case TweenLoopType::Clamp: tween.Clamp(loopCount); break;
    case TweenLoopType::PingPong: tween.PingPong(loopCount); break;
  }
}

// The step is idle before anyone is told, so that a listener may play it again.
void TweenerSession::OnTweenComplete(int play) {
  // A tween left from play 1 carries 1 while play_ is 2, and a slower target of this play finds
  // _isCompleted already set; both are ignored.
  if (play != play_ || std::exchange(_isCompleted, true)) return;
  // Dropped without a cancel, so the other targets run on, beyond the reach of a later Stop.
  tweens.clear();
  _isStarted = false;
  // Taken out before the listeners run, because one that plays the step again may store a new
  // callback, which must not be called for this play.
  const Action finished = std::exchange(finished_, {});
  OnFinished.Execute();
  finished();
}

void TweenerSession::Stop() {
  for (const Tween& tween : tweens) tween.Cancel();
  tweens.clear();
  _isStarted = false;
}

float TweenerSession::TotalDuration() const {
  return (isMultiDelay && !delays.empty() ? std::ranges::max(delays) : delay) + duration;
}

void TweenerSession::SetAlphaScale(float scale) {
  alphaScale = scale;
  for (const Tween& tween : tweens) {
    if (scale >= 1) {
      tween.ReplaceFloat(nullptr);
    } else if (!tween.ReplacesFloat()) {
      // The scale is read on every call, so a later scale below 1 needs no new replacement. At
      // 0.5, a value of 0.8 becomes 0.4.
      tween.ReplaceFloat([self = Ref<TweenerSession>(this)](float value) {
        return self ? std::min(self->alphaScale * value, 1.f) : value;
      });
    }
  }
}

}  // namespace Melvo
