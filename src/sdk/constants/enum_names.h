#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names of enumerators from 0 to 31, taken from the enumeration itself so that no second list can
// disagree with it.
namespace Zumorix {
namespace detail {

inline constexpr int kNamedValues = 32;

// The compiler ends the signature in "value = Scope::NAME]", or in "value = (Scope)7]" without a name.
template <auto value>
constexpr auto EnumeratorName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_suffix(1);
  const std::size_t mark = signature.find_last_of(":)");
  return signature[mark] == ':' ? signature.substr(mark + 1) : std::string_view();
}

template <class Enum, int... values>
constexpr auto EnumeratorNames(std::integer_sequence<int, values...>) {
  return std::array{EnumeratorName<static_cast<Enum>(values)>()...};
}

template <class Enum>
inline constexpr auto kNames = EnumeratorNames<Enum>(std::make_integer_sequence<int, kNamedValues>());

}  // namespace detail

// The number, for a value that has no name.
template <class Enum>
std::string EnumName(Enum value) {
  const int number = static_cast<int>(value);
  const bool named = number >= 0 && number < detail::kNamedValues && !detail::kNames<Enum>[number].empty();
  return named ? std::string(detail::kNames<Enum>[number]) : std::to_string(number);
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  const auto& names = detail::kNames<Enum>;
  const auto found = std::ranges::find(names, name);
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace Zumorix
