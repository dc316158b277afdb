/*
 * Exercises a UTF-16 text buffer of fixed capacity, and an array with separate length and slot
 * limits, through their visible results. Written and Formatted render into a fresh buffer and
 * return the text as a std::string, so cases compare with plain literals. The failure tests match
 * whole exception messages, which makes the wording part of the contract.
 */
#include "app/log/ustring.h"

#include <gmock/gmock.h>

#include <limits>

namespace Melvo {
namespace {

template <class T>
std::string Written(const T& value) {
  return UString(2000).Append(value).ToString();
}

template <class... Values>
std::string Formatted(std::string_view format, const Values&... values) {
  return UString(100).AppendFormat(format, values...).ToString();
}

auto FailsWith(const char* text) { return testing::ThrowsMessage<std::out_of_range>(testing::StrEq(text)); }

TEST(UString, WritesEachKindOfValue) {
  const std::pair<std::string, std::string> kCases[] = {
      {Written(0), "0"},
      {Written(std::int8_t{-128}), "-128"},
      {Written(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Written(true), "True"},
      {Written(nullptr), "null"},
      {Written('c'), "c"},
      {Written(2.0), "2.0"},
      {Written(-0.0), "0.0"},
      {Written(-0.5f), "-0.5"},
      {Written(0.1f), "0.1"},
      {Written(1.1f), "1.10000002384185791015625"},
      {Written(1e20), "100000000000000000000.0"},
      {Written(-std::numeric_limits<float>::infinity()), "-Infinity"},
      {Written("é한🎸"), "é한🎸"},
      {Written(UString(u"abc", 10)), "abc"},
  };
  for (const auto& [written, expected] : kCases) EXPECT_EQ(written, expected);
  // Length counts UTF-16 units: one for 한 and two for the surrogate pair of 🎸.
  EXPECT_EQ(UString(9).Append("한🎸").Length(), 3);
}

TEST(UString, FillsOnlyThePlaceholdersThatHaveArguments) {
  // A bare {} prints argument 0, even after {1} has been used.
  EXPECT_EQ(Formatted("{0}-{1}{}", 5, "x"), "5-x5");
  // Doubled braces are no escape: the inner {0} is filled and the outer pair stays.
  EXPECT_EQ(Formatted("a{x}b } {{0}} {0", 1), "a{x}b } {1} {0");
  EXPECT_EQ(Formatted("{0}"), "{0}");
  EXPECT_EQ(Formatted("{1}{99999999999999999999}{0}1}", 7), "{1}{99999999999999999999}71}");
}

TEST(UString, AWriteThatDoesNotFitChangesNothing) {
  UString text(u"abc", 4);
  // Three units plus the two digits of 12 make 5, one more than the capacity.
  EXPECT_THAT([&] { text.Append(12); }, FailsWith("Out of capacity. 5 > 4"));
  EXPECT_THAT([&] { text.Set(u"xy", 0, 1, 2); }, FailsWith("Out of capacity. 5 > 4"));
  EXPECT_THAT([&] { text.Set(u'x', 6); }, FailsWith("Out of capacity. 7 > 4"));
  EXPECT_THROW(text.Set(u"xy", 2, 0, 1), std::out_of_range);
  // This view spans all four slots, so a partial write behind the length would show too.
  EXPECT_EQ(text.UnsafeText(), std::u16string_view(u"abc\0", 4));

  text.Set(u"xy", 1, 1, 1);
  EXPECT_EQ((text += u'd').ToString(), "aycd");
  text.Clear();
  EXPECT_EQ(text.Length(), 0);
  EXPECT_EQ(text.UnsafeText(), std::u16string(4, u'\0'));
}

TEST(StructArray, ReadsWithinItsLengthAndWritesWithinItsSlots) {
  StructArray<int> values(3, 10, 20, 30);
  // Slot 9 may be written though the length is 3. Slot 10 is refused, and the message quotes the
  // length, not the slot limit.
  values.Set(9, 1);
  EXPECT_EQ(values[2], 30);
  EXPECT_THAT([&] { values[3]; }, FailsWith("3 > 3"));
  EXPECT_THAT([&] { values.Set(10, 1); }, FailsWith("10 > 3"));
  EXPECT_EQ(StructArray<int>(12)[11], 0);
}

}  // namespace
}  // namespace Melvo
