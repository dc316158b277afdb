#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Values from text, alike in every locale. Numbers are finite; they may carry a sign and have blanks
// around them.
namespace Melvo::ParsingExtensions {

std::string_view TrimBlanks(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = TrimBlanks(text);
  if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
  } else {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
  }
  return std::nullopt;
}

template <class T>
T Parse(std::string_view text, T defaultValue) {
  return TryParse<T>(text).value_or(defaultValue);
}

}  // namespace Melvo::ParsingExtensions

namespace MelvoUtility::ParseUtility {

// A malformed number throws std::invalid_argument. A flag is set only by the bare word "true", in any letter
// case. A type that is neither number, flag nor text answers its default.
template <class T>
T GetValue(std::string_view text) {
  if constexpr (std::same_as<T, bool>) {
    return Melvo::ParsingExtensions::EqualsIgnoringCase(text, "true");
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (const auto number = Melvo::ParsingExtensions::TryParse<T>(text)) return *number;
    throw std::invalid_argument("Not a number: \"" + std::string(text) + "\"");
  } else if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else {
    return T();
  }
}

}  // namespace MelvoUtility::ParseUtility
