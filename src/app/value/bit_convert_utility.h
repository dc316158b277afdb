#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace MelvoUtility::BitConvertUtility {

// The value with its bytes in the opposite order.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T ConvertEndian(T value) {
  auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
  std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

}  // namespace MelvoUtility::BitConvertUtility
