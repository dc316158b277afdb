#include "content_tool/sounds/tuner.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <vector>

namespace content_tool {
namespace {

using Complex = std::complex<double>;

// The pluck itself has no pitch.
constexpr std::size_t kSkippedFrames = FramesIn(0.04);

// A real string's partials differ by several cents, and the low strings have almost no fundamental.
constexpr int kPartials = 4;
// Long enough to shut out the neighbouring partials.
constexpr int kPeriodsPerWindow = 4;

// How far a partial's phase turns in half a window, beyond what `radiansPerFrame` makes it turn. The
// magnitude is the partial's power.
Complex PhaseDrift(const Pcm& note, double radiansPerFrame, std::size_t window) {
  std::vector<Complex> kernel(window);
  for (std::size_t i = 0; i < window; ++i) {
    kernel[i] = std::polar(1 - std::cos(2 * std::numbers::pi * i / window), -radiansPerFrame * i);
  }

  const std::size_t hop = window / 2;
  const std::size_t end = std::min(note.Frames(), FramesIn(kTunerSeconds));
  Complex drift;
  Complex previous;
  for (std::size_t start = kSkippedFrames; start + window <= end; start += hop) {
    const Complex current =
        std::inner_product(kernel.begin(), kernel.end(), &note.samples[start], Complex(), std::plus(),
                           [](Complex k, double sample) { return k * sample; });
    drift += current * std::conj(previous);
    previous = current;
  }
  return drift * std::polar(1.0, -radiansPerFrame * hop);
}

}  // namespace

// The mean over the first partials, each weighted by its power.
float CentsSharp(const Pcm& note, int pitch) {
  const double period = engine::kAudioSampleRate / (440 * std::exp2((pitch - 69) / 12.0));
  const auto window = static_cast<std::size_t>(std::lround(kPeriodsPerWindow * period));

  double cents = 0;
  double power = 0;
  for (int partial = 1; partial <= kPartials; ++partial) {
    const double radiansPerFrame = 2 * std::numbers::pi * partial / period;
    const Complex drift = PhaseDrift(note, radiansPerFrame, window);
    cents += std::abs(drift) * 1200 * std::log2(1 + std::arg(drift) / (radiansPerFrame * (window / 2)));
    power += std::abs(drift);
  }
  return static_cast<float>(cents / power);
}

}  // namespace content_tool
