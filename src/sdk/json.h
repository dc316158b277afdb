#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json_record.h"

// JSON as the SDK reads and writes it: plain records, and values of any shape. No error quotes the text,
// which may hold a secret.
namespace Zumorix::JSON {

using Value = nlohmann::ordered_json;
// A Value that is an object. It keeps its members in the order they were added.
using Dictionary = Value;

// Throws when the text cannot be read as the record.
template <engine::JsonRecord Record>
void FromJsonOverwrite(std::string_view json, Record& objectToOverwrite) {
  if (!engine::FromJsonOverwrite(json, objectToOverwrite)) throw std::runtime_error("unreadable JSON record");
}

// None for the empty text. Throws when any other cannot be read as the record.
template <engine::JsonRecord Record>
std::optional<Record> FromJson(std::string_view json) {
  if (json.empty()) return std::nullopt;
  Record record;
  JSON::FromJsonOverwrite(json, record);
  return record;
}

// A Dictionary, a vector, a text, a number or a flag. None for null and for a text that is not JSON;
// throws for a value of another kind.
template <class T>
std::optional<T> FromJson(std::string_view json) {
  Value value = Value::parse(json, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded() || value.is_null()) return std::nullopt;
  if constexpr (std::same_as<T, Dictionary>) {
    if (!value.is_object()) throw std::runtime_error("the JSON value is not a dictionary");
    return std::make_optional<T>(std::move(value));
  } else {
    return value.get<T>();
  }
}

template <engine::JsonRecord Record>
std::string ToJson(const Record& record, bool prettyPrint = false) {
  return engine::ToJson(record, prettyPrint ? engine::JsonStyle::Indented : engine::JsonStyle::Compact);
}

// Always compact.
inline std::string ToJson(const Dictionary& dictionary) {
  return dictionary.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace Zumorix::JSON
