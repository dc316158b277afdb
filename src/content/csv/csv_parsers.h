#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/value/parse_utility.h"
#include "content/csv/csv_loader_base.h"

namespace engine {
struct Color;
}

namespace Melvo {

// What a record says about one of its columns.
struct CSVColumnAttribute {
  // The column is the record's key in a dictionary.
  bool primaryKey = false;
  // Cells list names out of the type cell "Enum(A,B,C)"; the member gets one bit for each.
  bool bitEnum = false;
  // Characters to strip from both ends of an array cell.
  std::string excludeBracket;
  // Filled from the type line.
  std::map<std::string, std::int32_t, std::less<>> _bitEnumNameList;
};

// An enumeration in a column names its values in a function beside it:
//
//   inline CSVEnumNames<Currency> CSVNames(Currency) { return {{"Gold", Currency::Gold}, {"Ruby",
//   Currency::Ruby}}; }
template <class Enum>
using CSVEnumNames = std::vector<std::pair<std::string_view, Enum>>;

// From a cell to a member's value. Numbers read alike in every locale.
namespace CSVParsers {

// None unless the cell is one number that fits T, with nothing but blanks around it.
template <class T>
std::optional<T> TryParseNumber(std::string_view cell) {
  return ParsingExtensions::TryParse<T>(cell);
}

bool ParserBool(std::string_view cell);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name; anything else leaves the colour alone.
void ParserColor(std::string_view cell, engine::Color& color);
std::int32_t ParserBitEnum(std::string_view cell, const CSVColumnAttribute& attr);
// Never empty: an empty cell has one empty element.
std::vector<std::string_view> SplitArray(std::string_view cell, std::string_view excludeBracket = {});

[[noreturn]] void ThrowBadCell(std::string_view cell, std::string_view expected);

template <class Enum>
Enum ParserEnum(std::string_view cell) {
  const std::optional<std::int64_t> number = TryParseNumber<std::int64_t>(cell);
  for (const auto& [name, value] : CSVNames(Enum{})) {
    if (name == cell || number == static_cast<std::int64_t>(value)) return value;
  }
  ThrowBadCell(cell, "one of the column's values");
}

// The parser for a member's type. A lone number that does not parse is 0; in an array it is an error.
template <class T>
void Parse(std::string_view cell, const CSVColumnAttribute&, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = ParserBool(cell);
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = TryParseNumber<T>(cell).value_or(0);
  } else if constexpr (requires { CSVNames(value); }) {
    value = ParserEnum<T>(cell);
  } else if constexpr (std::is_enum_v<T>) {  // One without names is a column of plain numbers.
    value = static_cast<T>(TryParseNumber<int>(cell).value_or(0));
  } else if constexpr (std::same_as<T, engine::Color>) {
    ParserColor(cell, value);
  } else {
    value = cell;
  }
}

template <class T>
void Parse(std::string_view cell, const CSVColumnAttribute& attr, std::vector<T>& values) {
  const std::vector<std::string_view> elements = SplitArray(cell, attr.excludeBracket);
  values.clear();
  values.reserve(elements.size());
  for (const std::string_view element : elements) {
    if constexpr (std::is_arithmetic_v<T>) {
      const std::optional<T> number = TryParseNumber<T>(element);
      if (!number) ThrowBadCell(cell, "a list of numbers");
      values.push_back(*number);
    } else {
      values.emplace_back(element);
    }
  }
}

// An optional member tells a missing cell from an empty one.
template <class T>
void Parse(std::string_view cell, const CSVColumnAttribute& attr, std::optional<T>& value) {
  Parse(cell, attr, value.emplace());
}

}  // namespace CSVParsers
}  // namespace Melvo
