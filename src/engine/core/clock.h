#pragma once

#include <cstdint>

namespace engine {

// Game time, in seconds. It moves only from frame to frame; "scaled" time follows `scale`.
class Clock {
 public:
  // A longer frame counts as this long, so that a stall slows the game down and does not skip it ahead.
  static constexpr double kMaxFrameTime = 1.0 / 15;
  static constexpr double kFixedStep = 0.02;

  float scale = 1;

  double Now() const { return now_; }
  double UnscaledNow() const { return unscaledNow_; }
  float Delta() const { return delta_; }
  float UnscaledDelta() const { return unscaledDelta_; }
  // Delta with its jitter spread over the following frames. The sums of the two never drift apart.
  float SmoothDelta() const { return smoothDelta_; }
  std::int64_t FrameCount() const { return frameCount_; }

  void BeginFrame(double elapsed);
  // True as long as another fixed step is due in this frame.
  bool TakeFixedStep();

 private:
  double now_ = 0;
  double unscaledNow_ = 0;
  double fixedNow_ = 0;
  double smoothBacklog_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float smoothDelta_ = 0;
  std::int64_t frameCount_ = 0;
};

}  // namespace engine
