#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Between UTF-8, which the game uses everywhere, and the UTF-16 of UString. Malformed input becomes U+FFFD.
namespace MelvoUtility::EncodingUtility {

// The most UTF-8 bytes that one UTF-16 unit can need.
inline constexpr std::size_t kMaxBytesPerUnit = 3;

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

std::vector<std::uint8_t> GetBytes(std::u16string_view text);
std::u16string GetString(std::span<const std::uint8_t> bytes);

// The forms that allocate nothing. Both write as much as fits into `out` and answer the size of the whole.
std::size_t Encode(std::u16string_view text, std::span<char> out);
std::size_t Decode(std::string_view utf8, std::span<char16_t> out);

}  // namespace MelvoUtility::EncodingUtility
