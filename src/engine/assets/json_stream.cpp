/*
 * Writes JSON piece by piece into a string and reads it through a thin view of a parsed nlohmann
 * document. The writer tracks only its depth and whether a bracket was just opened, which decides
 * commas and line breaks; callers must announce each element or member before writing its value.
 * On the reading side, values exist only during the visitor that Parse calls.
 */
#include "engine/assets/json_stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kIndent = 4;
// Up to here a double holds every whole number exactly.
constexpr double kLargestExactInteger = 0x1p53;

template <class T>
void AppendNumber(std::string& text, T value) {
  // Enough for the longest results: 20 characters for a 64-bit integer and 24 for a double in its
  // shortest exact form.
  char digits[32];
  text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

// Bytes beyond ASCII fail this test whether char is signed or not.
bool NeedsNoEscape(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

void JsonWriter::Open(char bracket) {
  text_ += bracket;
  ++depth_;
  justOpened_ = true;
}

void JsonWriter::Close(char bracket) {
  // Lowered before the line break, so that the bracket lines up with the line that opened it. An
  // empty container stays "[]" on one line.
  --depth_;
  if (!justOpened_) BreakLine();
  text_ += bracket;
  justOpened_ = false;
}

void JsonWriter::NextElement() {
  if (!justOpened_) text_ += ',';
  justOpened_ = false;
  BreakLine();
}

void JsonWriter::NextMember(std::string_view key) {
  NextElement();
  Text(key);
  text_ += style_ == JsonStyle::Indented ? ": " : ":";
}

void JsonWriter::Integer(std::int64_t value) { AppendNumber(text_, value); }
// JSON has no infinity or NaN, so these become 0. The separate float version keeps 0.1f as "0.1"
// instead of the longer digits of its double.
void JsonWriter::Number(float value) { AppendNumber(text_, std::isfinite(value) ? value : 0); }
void JsonWriter::Number(double value) { AppendNumber(text_, std::isfinite(value) ? value : 0); }

void JsonWriter::Text(std::string_view value) {
  if (std::ranges::all_of(value, NeedsNoEscape)) {
    text_.append(1, '"').append(value).append(1, '"');
  } else {
    // Invalid UTF-8 is replaced rather than making the library throw.
    text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void JsonWriter::BreakLine() {
  // At depth 2 the new line starts with 8 spaces.
  if (style_ == JsonStyle::Indented) text_.append(1, '\n').append(depth_ * kIndent, ' ');
}

bool JsonValue::Parse(std::string_view text, const Visitor& visit) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The document dies on return, so neither a JsonValue nor a view from Text may outlive the
  // visit. False means either broken JSON or a visitor that refused.
  return !document.is_discarded() && visit(JsonValue(document));
}

bool JsonValue::IsNull() const { return value_->is_null(); }
bool JsonValue::IsObject() const { return value_->is_object(); }

std::optional<bool> JsonValue::Flag() const {
  if (!value_->is_boolean()) return std::nullopt;
  return value_->get<bool>();
}

std::optional<std::int64_t> JsonValue::Integer() const {
  // Must come first: the library counts unsigned numbers as integers too, and would wrap one this
  // large to a negative value.
  if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > INT64_MAX) return std::nullopt;
  if (value_->is_number_integer()) return value_->get<std::int64_t>();
  const std::optional<double> number = Number();
  // Whole numbers written as fractions are accepted, so 3.0 gives 3 and 3.5 gives none. Beyond the
  // limit the double may already have been rounded.
  if (!number || std::abs(*number) > kLargestExactInteger || *number != std::trunc(*number))
    return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<double> JsonValue::Number() const {
  if (!value_->is_number()) return std::nullopt;
  return value_->get<double>();
}

std::optional<std::string_view> JsonValue::Text() const {
  if (!value_->is_string()) return std::nullopt;
  return value_->get_ref<const std::string&>();
}

std::optional<JsonValue> JsonValue::Member(std::string_view key) const {
  // On anything but an object, find gives the end, and so no member.
  const auto found = value_->find(key);
  if (found == value_->end()) return std::nullopt;
  return JsonValue(*found);
}

bool JsonValue::ForEachElement(const Visitor& visit) const {
  // Stops at the first element that the visitor refuses. An empty array succeeds.
  return value_->is_array() && std::all_of(value_->begin(), value_->end(),
                                           [&](const auto& element) { return visit(JsonValue(element)); });
}

}  // namespace engine
