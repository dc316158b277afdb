#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A small generator that gives the same numbers for the same seed everywhere.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Bits();
  // From 0 to 1.
  float Value();
  // From `min` up to, but without, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

  template <class Items>
  void Shuffle(Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[count - 1], items[Range(0, count)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
