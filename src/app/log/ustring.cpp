/*
 * Builds text in a buffer of fixed size. Texts, numbers and expanded placeholders all end up in
 * Set or AppendUtf8, which check the room before they write and then move length_ forward.
 * Fractions and placeholders are worked out here by templates, one for both floating-point types
 * and one for both kinds of argument list.
 */
#include "app/log/ustring.h"

#include <algorithm>
#include <cmath>

#include "app/value/encoding_utility.h"

namespace Melvo {
namespace {

namespace EncodingUtility = MelvoUtility::EncodingUtility;

// Every digit of the fraction uses up at least one of its binary places, of which a double has 1074.
using FixedPointText = fmt::basic_memory_buffer<char, 1100>;

template <std::floating_point Real>
void WriteFixedPoint(UString& out, Real value) {
  if (!std::isfinite(value)) {
    out.Append(std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity");
    return;
  }
  FixedPointText text;
  if (value < 0) text.push_back('-');
  Real whole;
  Real fraction = std::modf(std::abs(value), &whole);
  // This format never uses an exponent, so even very large numbers are written out in full.
  fmt::format_to(std::back_inserter(text), "{:.0f}.", whole);
  do {
    Real digit;
    fraction = std::modf(fraction * 10, &digit);
    text.push_back(static_cast<char>('0' + static_cast<int>(digit)));
  } while (fraction > 0);
  out.Append(std::string_view(text.data(), text.size()));
}

// `pending` marks the start of the text not yet copied. A brace that opens no valid placeholder
// leaves it alone, so that text goes out with the next piece: "{{0}" gives "{" and then the first
// argument.
template <class Arguments>
UString& Expand(UString& out, std::string_view format, const Arguments& args, int count) {
  std::size_t pending = 0;
  for (std::size_t open = format.find('{'); open != format.npos; open = format.find('{', open + 1)) {
    const std::size_t close = format.find_first_not_of("0123456789", open + 1);
    if (close == format.npos || format[close] != '}') continue;
    int index = 0;
    // Stops as soon as the index reaches `count`, so a long row of digits cannot overflow. With
    // two arguments "{12}" goes from 1 to 12 and stays as text, while "{}" keeps index 0.
    for (std::size_t i = open + 1; i < close && index < count; ++i) index = index * 10 + (format[i] - '0');
    if (index >= count) continue;
    out.Append(format.substr(pending, open - pending));
    args[index].AppendTo(out);
    pending = close + 1;
  }
  return out.Append(format.substr(pending));
}

}  // namespace

UString::UString(int capacity) : buffer_(capacity, u'\0') {}

UString::UString(std::u16string_view src, int capacity) : UString(capacity) { AppendUtf16(src); }

std::string UString::ToString() const {
  const auto bytes = EncodingUtility::GetBytes(UnsafeText().substr(0, length_));
  return {bytes.begin(), bytes.end()};
}

void UString::Set(std::u16string_view src, int srcOffset, int destOffset, int length) {
  // Subtracting the offset, where a sum of offset and length could overflow, keeps the check valid
  // for large values.
  if (std::min({srcOffset, destOffset, length}) < 0 || std::ssize(src) - srcOffset < length) {
    throw std::out_of_range("The range lies outside the text.");
  }
  RequireRoomUpTo(std::ptrdiff_t{std::max(length_, destOffset)} + length);
  // The source may lie in this same buffer, as when a text is appended to itself, so the copy must
  // allow overlap.
  std::char_traits<char16_t>::move(buffer_.data() + destOffset, src.data() + srcOffset, length);
  // Overwriting does not shorten the text: at length 5, two units at offset 1 leave it at 5, and
  // at offset 4 they make it 6.
  length_ = std::max(length_, destOffset + length);
}

void UString::Set(char16_t src, int offset) { Set({&src, 1}, 0, offset, 1); }

void UString::Clear() {
  // The buffer stays readable beyond the length, so the used part is zeroed and not merely
  // forgotten.
  std::fill_n(buffer_.begin(), length_, u'\0');
  length_ = 0;
}

UString& UString::AppendFormat(std::string_view fmtText, const StructArray<Argument>& args) {
  return Expand(*this, fmtText, args, args.Length());
}

UString& UString::AppendFormat(std::string_view fmtText, std::span<const Argument> args) {
  return Expand(*this, fmtText, args, static_cast<int>(args.size()));
}

void UString::RequireRoomUpTo(std::ptrdiff_t end) const {
  if (end > Capacity()) throw std::out_of_range(fmt::format("Out of capacity. {} > {}", end, Capacity()));
}

void UString::AppendUtf8(std::string_view text) {
  // Decoding into an empty span only counts the units, so the room is checked before the second
  // pass writes any.
  RequireRoomUpTo(length_ + static_cast<std::ptrdiff_t>(EncodingUtility::Decode(text, {})));
  length_ += static_cast<int>(EncodingUtility::Decode(text, std::span(buffer_).subspan(length_)));
}

void UString::AppendUtf16(std::u16string_view text) { Set(text, 0, length_, static_cast<int>(text.size())); }

void UString::AppendFixedPoint(float value) { WriteFixedPoint(*this, value); }

void UString::AppendFixedPoint(double value) { WriteFixedPoint(*this, value); }

}  // namespace Melvo
