#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/bytes.h"

namespace engine {

// A 128-bit content hash (XXH3). All zero stands for "no hash".
struct Hash128 {
  static Hash128 Of(ByteView content);
  // Anything but 32 hexadecimal digits gives the all-zero hash.
  static Hash128 Parse(std::string_view text);

  bool IsValid() const { return high != 0 || low != 0; }
  std::string ToString() const;
  bool operator==(const Hash128&) const = default;

  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

}  // namespace engine
