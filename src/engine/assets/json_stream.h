#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// What json_record.h is built on. It keeps the JSON library out of the files that declare records.
namespace engine {

enum class JsonStyle { Compact, Indented };

// Writes one document, front to back.
class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style) : style_(style) {}

  void Open(char bracket);
  void Close(char bracket);
  // Before each element of an array, and before each value of an object.
  void NextElement();
  void NextMember(std::string_view key);

  void Null() { text_ += "null"; }
  void Flag(bool value) { text_ += value ? "true" : "false"; }
  void Integer(std::int64_t value);
  // The shortest digits that read back as the same number. JSON has no infinity or NaN: they become 0.
  void Number(float value);
  void Number(double value);
  // Bytes that are not UTF-8 become the replacement character.
  void Text(std::string_view value);

  std::string Take() { return std::move(text_); }

 private:
  void BreakLine();

  JsonStyle style_;
  std::string text_;
  int depth_ = 0;
  bool justOpened_ = false;
};

// A value of a parsed document. Each accessor answers none for a value of another kind.
class JsonValue {
 public:
  using Visitor = std::function<bool(JsonValue)>;

  // False when the text is not JSON, or when the visitor says so. The value lives for the call.
  static bool Parse(std::string_view text, const Visitor& visit);

  explicit JsonValue(const nlohmann::json& value) : value_(&value) {}

  bool IsNull() const;
  bool IsObject() const;
  std::optional<bool> Flag() const;
  std::optional<std::int64_t> Integer() const;
  std::optional<double> Number() const;
  std::optional<std::string_view> Text() const;
  std::optional<JsonValue> Member(std::string_view key) const;
  // False when this is no array, or as soon as the visitor says so.
  bool ForEachElement(const Visitor& visit) const;

 private:
  const nlohmann::json* value_;
};

}  // namespace engine
