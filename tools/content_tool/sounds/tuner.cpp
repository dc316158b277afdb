#include "content_tool/sounds/tuner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace content_tool {
namespace {

// The pluck itself has no pitch.
constexpr std::size_t kSkippedFrames = FramesIn(0.04);
constexpr std::size_t kComparedFrames = FramesIn(0.5);
constexpr double kQuarterTone = 0.03;

// Comparing across several periods is that many times as exact; across too many, we could slip by one.
constexpr double kWantedLag = 600;
constexpr double kMostPeriods = 8;

}  // namespace

// Finds the shift at which the note best matches itself.
float CentsSharp(const Pcm& note, int pitch) {
  const double period = engine::kAudioSampleRate / (440 * std::exp2((pitch - 69) / 12.0));
  const double expected = period * std::clamp(std::round(kWantedLag / period), 1.0, kMostPeriods);

  const float* start = note.samples.data() + kSkippedFrames;
  const auto match = [start](int lag) {
    return std::inner_product(start, start + kComparedFrames, start + lag, 0.0);
  };
  int best = static_cast<int>(expected);
  double top = match(best);
  for (int lag = expected * (1 - kQuarterTone); lag <= expected * (1 + kQuarterTone); ++lag) {
    if (const double score = match(lag); score > top) {
      best = lag;
      top = score;
    }
  }

  // The true best lies between two whole shifts, at the top of the parabola through three.
  const double before = match(best - 1);
  const double after = match(best + 1);
  const double lag = best + (before - after) / (2 * (before - 2 * top + after));
  return static_cast<float>(1200 * std::log2(expected / lag));
}

}  // namespace content_tool
