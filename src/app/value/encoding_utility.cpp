/*
 * Converts between UTF-16 and UTF-8 one character at a time. Encode and Decode do the work and go
 * on counting when the output is full. GetBytes and GetString use that to run them twice: first
 * with no room, to learn the size, then into a buffer of exactly that size.
 */
#include "app/value/encoding_utility.h"

#include "engine/assets/bytes.h"
#include "engine/graphics/text/utf8.h"

namespace MelvoUtility::EncodingUtility {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// From here on a character takes two units, each holding ten of its bits.
constexpr char32_t kFirstPaired = 0x10000;

// Counts everything, and stores what fits.
template <class Unit>
struct Output {
  // A short buffer can end in the middle of a character, since units are stored one by one.
  void Put(char32_t unit) {
    if (count < room.size()) room[count] = static_cast<Unit>(unit);
    ++count;
  }

  std::span<Unit> room;
  std::size_t count = 0;
};

// Needs a text that is not empty. After an unpaired high surrogate the next unit stays in the
// text, to be read as a character of its own.
char32_t PopUtf16(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsHighSurrogate(first)) return IsLowSurrogate(first) ? kReplacement : first;
  if (text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
  const char16_t second = text.front();
  text.remove_prefix(1);
  // For example, D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and so U+1F600.
  return kFirstPaired + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

}  // namespace

std::vector<std::uint8_t> GetBytes(std::u16string_view text) {
  std::string utf8(Encode(text, {}), '\0');
  Encode(text, utf8);
  return engine::ToBytes(utf8);
}

std::u16string GetString(std::span<const std::uint8_t> bytes) {
  std::u16string text(Decode(engine::AsText(bytes), {}), u'\0');
  Decode(engine::AsText(bytes), text);
  return text;
}

std::size_t Encode(std::u16string_view text, std::span<char> out) {
  constexpr char32_t kLeadByFollowers[] = {0x00, 0xC0, 0xE0, 0xF0};
  Output<char> output{out};
  while (!text.empty()) {
    const char32_t character = PopUtf16(text);
    // U+20AC has two followers: the lead is E0 | 2 = E2, then come 82 and AC, six bits each.
    int followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
    output.Put(kLeadByFollowers[followers] | character >> (6 * followers));
    while (followers-- > 0) output.Put(0x80 | (character >> (6 * followers) & 0x3F));
  }
  return output.count;
}

std::size_t Decode(std::string_view utf8, std::span<char16_t> out) {
  Output<char16_t> output{out};
  while (!utf8.empty()) {
    const char32_t character = engine::PopCodePoint(utf8);
    if (character < kFirstPaired) {
      output.Put(character);
    } else {
      // The low half needs no subtraction, because 0x10000 has none of the lowest ten bits set.
      output.Put(0xD800 | (character - kFirstPaired) >> 10);
      output.Put(0xDC00 | (character & 0x3FF));
    }
  }
  return output.count;
}

}  // namespace MelvoUtility::EncodingUtility
