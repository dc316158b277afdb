#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double elapsed) {
  elapsed = std::clamp(elapsed, 0.0, kMaxFrameTime);
  ++frameCount_;
  unscaledNow_ += elapsed;
  now_ += elapsed * scale;
  unscaledDelta_ = static_cast<float>(elapsed);
  delta_ = unscaledDelta_ * scale;

  // Each frame hands out half of what is owed: every moment is handed out in the end, and only once.
  smoothBacklog_ = (smoothBacklog_ + elapsed) / 2;
  smoothDelta_ = static_cast<float>(smoothBacklog_ * scale);
}

bool Clock::TakeFixedStep() {
  if (fixedNow_ + kFixedStep > now_) return false;
  fixedNow_ += kFixedStep;
  return true;
}

}  // namespace engine
