#pragma once

#include <cstdint>
#include <string>

// What the displays that count a number up have in common.
namespace Melvo {

// The value shown at `ratio` of a count; the way covered is cut toward zero.
inline std::int64_t CountedValue(std::int64_t from, std::int64_t to, float ratio) {
  return from + static_cast<std::int64_t>(static_cast<double>(to - from) * ratio);
}

// "-1,234,567"
inline std::string WithThousandsSeparators(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
    text.insert(place, 1, ',');
  return text;
}

}  // namespace Melvo
