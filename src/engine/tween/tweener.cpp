#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

Tweener::Tweener() {
  Runtime::Current().On(Phase::Tweens).Add(&lifetime_, [this] { Step(); });
}

// By a good margin: a tween that starts another as it ends needs storage for both until the step is over.
void Tweener::Grow() {
  constexpr std::size_t kLeastGrowth = 64;
  const std::size_t growth = kLeastGrowth + inUse_.size() / 2;
  inUse_.reserve(inUse_.size() + growth);
  spare_.reserve(inUse_.capacity());
  while (spare_.size() < growth) spare_.push_back(std::make_unique<TweenState>());
}

TweenState& Tweener::Take() {
  if (spare_.empty()) Grow();
  inUse_.push_back(std::move(spare_.back()));
  spare_.pop_back();
  return *inUse_.back();
}

void Tweener::CancelAll(ObjectId node) {
  for (const auto& state : inUse_) {
    if (state->node == node) state->End();
  }
}

int Tweener::RunningCount() const {
  return static_cast<int>(
      std::ranges::count_if(inUse_, [](const auto& state) { return state->IsRunning(); }));
}

void Tweener::Step() {
  const Clock& clock = Time();
  // Those that are made meanwhile start in the next frame.
  for (std::size_t i = 0, count = inUse_.size(); i < count; ++i) {
    TweenState& state = *inUse_[i];
    try {
      if (state.IsRunning()) state.Step(state.realTime ? clock.UnscaledDelta() : clock.Delta());
    } catch (...) {
      state.End();
      console::Exception(std::current_exception());
    }
  }

  for (auto& state : inUse_) {
    if (state->IsRunning()) continue;
    state->Release();
    spare_.push_back(std::move(state));
  }
  std::erase(inUse_, nullptr);
}

}  // namespace engine
