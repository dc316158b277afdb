/*
 * Decodes UTF-8 one character at a time, shortening the caller's view by the bytes it used.
 */
#include "engine/graphics/text/utf8.h"

#include <bit>

namespace engine {

char32_t PopCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr int kLongestSequence = 4;

  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > kLongestSequence) return kReplacement;

  // The lead byte keeps its low bits: C3 A9 gives 3, then 3 << 6 | 0x29, which is U+00E9.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::string_view PopCharacter(std::string_view& text) {
  const std::string_view whole = text;
  PopCodePoint(text);
  return whole.substr(0, whole.size() - text.size());
}

}  // namespace engine
