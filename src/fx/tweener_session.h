#pragma once

#include "engine/tween/tween.h"
#include "fx/tweener_settings.h"
#include "ui/event_delegate_list.h"

namespace Melvo {

// Plays one step: a tween for each target. The step has finished when the first of them has; the others
// then run on by themselves.
class TweenerSession : public Object, public TweenerSettings {
 public:
  EventDelegateList OnStart;
  EventDelegateList OnFinished;

  explicit TweenerSession(TweenerSettings settings = {}) : TweenerSettings(std::move(settings)) {}

  // Tells it its owner's node, and applies `fromOnCreate`.
  void Init(Node& gameObject);

  void Play() { Run(false); }
  // From `to` to `from`, with `enableStart` and `disableEnd` swapped.
  void PlayReverse() { Run(true); }
  // `finished` follows OnFinished, for this play only.
  void Run(bool reverse, Action finished = {});
  void Stop();

  bool isPlaying() const { return _isStarted; }
  bool IsCompleted() const { return _isCompleted; }
  // The longest delay and one pass.
  float TotalDuration() const;
  // Scales the values of the running tweens down; 1 or more takes that back.
  void SetAlphaScale(float scale);
  const std::string& ToString() const { return name; }

 private:
  std::vector<Ref<Node>> Targets() const { return targets.empty() ? std::vector{subTarget} : targets; }
  void PlayTarget(std::size_t idx, Node& target, bool reverse);
  void SetTiming(Tween tween, std::size_t idx) const;
  void OnTweenComplete(int play);

  Ref<Node> subTarget;
  std::vector<Tween> tweens;
  Action finished_;
  int play_ = 0;  // counts the plays, to tell the tweens of an earlier one
  bool _isStarted = false;
  bool _isCompleted = false;
  float alphaScale = -1;
};

}  // namespace Melvo
