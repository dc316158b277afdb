/*
 * Turns the text of single cells into booleans, colours, bit sets and lists of elements.
 * `SplitArray` serves both array cells and bit sets, and its elements are views into the cell.
 * Malformed colours are ignored, while unknown bit names throw.
 */
#include "content/csv/csv_parsers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/asset_names.h"
#include "engine/core/math.h"

namespace Melvo::CSVParsers {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"}, {"white", "#fff"},  {"red", "#f00"},  {"lime", "#0f0"},    {"green", "#008000"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"cyan", "#0ff"}, {"magenta", "#f0f"}, {"grey", "#808080"},
};

// Text made up only of `characters` ends up empty: the first search finds nothing and removes
// everything, and the second gives npos, which plus 1 is 0.
std::string_view Trim(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace

bool ParserBool(std::string_view cell) { return MelvoUtility::ParseUtility::GetValue<bool>(cell); }

void ParserColor(std::string_view cell, engine::Color& color) {
  const std::string lower = engine::LowerCase(cell);
  // A name is swapped for its code and then read like any other code, so "Red" goes on as "#f00".
  for (const auto& [name, code] : kColorNames) {
    if (name == lower) cell = code;
  }
  if (!cell.starts_with('#')) return;
  cell.remove_prefix(1);

  // Alpha starts at 1, so a code without it is opaque.
  float channels[] = {0, 0, 0, 1};
  // Up to four digits mean one per channel, more mean two: "f00" has three channels, "ff0000" has
  // three as well, and five digits fail the remainder test below.
  const std::size_t digits = cell.size() <= std::size(channels) ? 1 : 2;
  const std::size_t count = cell.size() / digits;
  if (cell.size() % digits != 0 || (count != 3 && count != 4)) return;
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = cell.data() + i * digits;
    unsigned value = 0;
    // from_chars stops at the first character that is not hexadecimal, so the end pointer must be
    // checked too. `color` is assigned only after the loop, so a bad digit leaves it whole.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 0xF : 0xFF);
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
}

std::int32_t ParserBitEnum(std::string_view cell, const CSVColumnAttribute& attr) {
  std::int32_t bits = 0;
  for (const std::string_view name : SplitArray(cell)) {
    const auto bit = attr._bitEnumNameList.find(name);
    if (bit == attr._bitEnumNameList.end()) {
      throw DataParserException(
          fmt::format(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : {}", name));
    }
    // With "Enum(A,B,C)" as type, the cell "A,C" gives 1 | 4 = 5. A repeated name changes nothing.
    bits |= bit->second;
  }
  return bits;
}

std::vector<std::string_view> SplitArray(std::string_view cell, std::string_view excludeBracket) {
  cell = Trim(cell, excludeBracket);
  std::vector<std::string_view> elements;
  elements.reserve(std::ranges::count(cell, ',') + 1);
  for (auto comma = cell.find(','); comma != std::string_view::npos; comma = cell.find(',')) {
    elements.push_back(cell.substr(0, comma));
    cell.remove_prefix(comma + 1);
  }
  elements.push_back(cell);
  return elements;
}

void ThrowBadCell(std::string_view cell, std::string_view expected) {
  throw DataParserException(fmt::format("The cell \"{}\" is not {}", cell, expected));
}

}  // namespace Melvo::CSVParsers
