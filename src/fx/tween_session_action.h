#pragma once

#include <vector>

#include "app/common_behaviour.h"

namespace Melvo {

class TweenSession;

struct TweenSessionActionItem {
  int index = 0;
  bool reverse = false;
};

// Plays chosen steps of a TweenSession, after a delay.
class TweenSessionAction : public CommonBehaviour {
 public:
  Ref<TweenSession> tweenSession;  // unset: the one on this node
  float delay = 0;
  std::vector<TweenSessionActionItem> tweens;
  // Raised when the longest of the steps is half done.
  Event<> complete;

  void Play();
  void PlayDirect();
  // Drops the pending start and completion. What plays already goes on.
  void Cancel();
  // From a play whose completion is awaited until Cancel.
  bool isPlay() const { return compRoutine.IsSet(); }

  void ListHandlers(Handlers& handlers) override;

 private:
  TaskHandle routine;
  TaskHandle compRoutine;
};

}  // namespace Melvo
