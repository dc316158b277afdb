/*
 * Computes content hashes and converts them to and from 32 hexadecimal digits, the high half
 * first.
 */
#include "engine/assets/hash128.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::size_t kHalfDigits = 16;

// Stopping short of the end means that a character was no digit. Sixteen digits of 4 bits fill the
// 64 exactly, so overflow cannot happen.
bool ParseHalf(std::string_view digits, std::uint64_t& half) {
  const char* end = digits.data() + digits.size();
  return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

}  // namespace

Hash128 Hash128::Of(ByteView content) {
  const XXH128_hash_t hash = XXH3_128bits(content.data(), content.size());
  return {hash.high64, hash.low64};
}

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 hash;
  const bool parsed = text.size() == 2 * kHalfDigits && ParseHalf(text.substr(0, kHalfDigits), hash.high) &&
                      ParseHalf(text.substr(kHalfDigits), hash.low);
  // The high half may already be filled when the low one fails, hence a fresh zero hash.
  return parsed ? hash : Hash128{};
}

// Padding keeps the length that Parse demands: a high half of 1 becomes "0000000000000001".
std::string Hash128::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

}  // namespace engine
