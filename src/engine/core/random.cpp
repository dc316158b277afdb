/*
 * Draws repeatable bits, fractions and whole numbers from one 64-bit state, which moves on with
 * each draw.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Bits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result is 16777215/16777216, just below 1.
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

}  // namespace engine
