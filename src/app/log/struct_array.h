#pragma once

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Melvo {

// Up to ten arguments, passed on without an allocation.
template <class T>
class StructArray {
 public:
  static constexpr int kSlots = 10;

  template <class... Values>
  requires(sizeof...(Values) <= kSlots) explicit StructArray(int length, const Values&... values)
      : length_(length), slots_{T(values)...} {}

  int Length() const { return length_; }

  T operator[](int index) const {
    RequireBelow(index, length_);
    return index < kSlots ? slots_[index] : T();
  }

  // Any slot can be written, whatever the length.
  void Set(int index, const T& value) {
    RequireBelow(index, kSlots);
    slots_[index] = value;
  }

 private:
  void RequireBelow(int index, int bound) const {
    if (index < 0 || index >= bound) throw std::out_of_range(fmt::format("{} > {}", index, length_));
  }

  int length_;
  std::array<T, kSlots> slots_;
};

}  // namespace Melvo
