#pragma once

#include <iterator>
#include <utility>

#include "engine/core/runtime.h"

namespace Melvo::ListExtension {

// As many swaps of two random places as there are elements. Not every order is equally likely.
template <class List>
void Suffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int swaps = 0; swaps < count; ++swaps) {
    const int first = engine::Random().Range(0, count);
    const int second = engine::Random().Range(0, count);
    std::swap(list[first], list[second]);
  }
}

}  // namespace Melvo::ListExtension
