#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

// The service that holds all tweens, and steps them once a frame in the order they were made.
class Tweener {
 public:
  Tweener();

  // Clean storage for a new tween, to Begin at once.
  TweenState& Take();
  void CancelAll(ObjectId node);
  int RunningCount() const;

 private:
  void Grow();
  void Step();

  Object lifetime_;
  std::vector<std::unique_ptr<TweenState>> inUse_;  // ended ones stay until the end of a step
  std::vector<std::unique_ptr<TweenState>> spare_;
};

}  // namespace engine
