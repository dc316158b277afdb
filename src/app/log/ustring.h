#pragma once

#include <fmt/format.h>

#include <concepts>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "app/log/struct_array.h"

namespace Melvo {

// A text of fixed capacity in UTF-16 units. Its buffer is allocated once; appending allocates nothing.
// A write that does not fit throws std::out_of_range and changes nothing.
class UString {
 public:
  // Anything appendable, seen without its type. It points at the value, so it is for the length of a call.
  class Argument {
   public:
    Argument() = default;
    template <class T>
    Argument(const T& value)
        : value_(&value),
          append_([](UString& text, const void* erased) { text.Append(*static_cast<const T*>(erased)); }) {}

    void AppendTo(UString& text) const { append_(text, value_); }

   private:
    const void* value_ = nullptr;
    void (*append_)(UString&, const void*) = [](UString& text, const void*) { text.Append(nullptr); };
  };

  static constexpr char16_t newLine = u'\n';

  explicit UString(int capacity);
  UString(std::u16string_view src, int capacity);

  int Capacity() const { return static_cast<int>(buffer_.size()); }
  int Length() const { return length_; }
  // The whole buffer, including what lies beyond the length.
  std::u16string_view UnsafeText() const { return buffer_; }
  explicit operator std::u16string_view() const { return buffer_; }
  char16_t operator[](int index) const { return buffer_.at(index); }
  // The characters in use, as UTF-8.
  std::string ToString() const;

  // These demand room for their characters on top of the present length, wherever they write them.
  void Set(std::u16string_view src, int srcOffset, int destOffset, int length);
  void Set(char16_t src, int offset);
  void Clear();

  // Narrow texts are UTF-8. Fractions keep every digit of the stored value, and at least one. A type that is
  // not named here is written as fmt writes it.
  template <class T>
  UString& Append(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t>) {
      AppendUtf8("null");
    } else if constexpr (std::same_as<T, bool>) {
      AppendUtf8(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char16_t>) {
      Set(value, length_);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
      AppendFixedPoint(value);
    } else if constexpr (std::same_as<T, UString>) {
      AppendUtf16(value.UnsafeText().substr(0, value.Length()));
    } else if constexpr (std::convertible_to<const T&, std::u16string_view>) {
      AppendUtf16(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      AppendUtf8(value);
    } else {
      fmt::memory_buffer text;  // On the stack for anything of a number's size.
      fmt::format_to(std::back_inserter(text), "{}", value);
      AppendUtf8({text.data(), text.size()});
    }
    return *this;
  }

  template <class T>
  UString& operator+=(const T& value) {
    return Append(value);
  }

  UString& AppendLine() { return Append(newLine); }

  // "{0}" and "{}" stand for the first argument. Whatever is not the placeholder of an argument is copied as
  // it is; doubled braces mean nothing special.
  template <class... Values>
  UString& AppendFormat(std::string_view fmtText, const Values&... values) {
    return AppendFormat(fmtText, StructArray<Argument>(sizeof...(Values), values...));
  }
  UString& AppendFormat(std::string_view fmtText, const StructArray<Argument>& args);
  UString& AppendFormat(std::string_view fmtText, std::span<const Argument> args);

 private:
  void RequireRoomUpTo(std::ptrdiff_t end) const;
  void AppendUtf8(std::string_view text);
  void AppendUtf16(std::u16string_view text);
  void AppendFixedPoint(float value);
  void AppendFixedPoint(double value);

  std::u16string buffer_;
  int length_ = 0;
};

}  // namespace Melvo
