/*
 * Trims and compares text for the parsing templates in the header.
 */
#include "app/value/parse_utility.h"

#include "engine/assets/asset_names.h"

namespace Melvo::ParsingExtensions {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone gives an empty view. Otherwise the result points into the caller's
  // characters and must not outlive them.
  return first == text.npos ? std::string_view()
                            : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return engine::LowerCase(a) == engine::LowerCase(b);
}

}  // namespace Melvo::ParsingExtensions
