#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/json_stream.h"

// Plain records as JSON. A record lists its keys once, in the order in which they are written:
//
//   struct Song {
//     int index = 0;
//     std::vector<Note> notes;
//
//     static auto JsonKeys() { return std::tuple{JsonKey{"Index", &Song::index}, JsonKey{"Notes",
//     &Song::notes}}; }
//   };
//
// Members may be flags, numbers, enumerations (as integers), texts, records, and vectors or optionals of
// these. In reading, unknown keys are ignored, and an absent key or a null leaves the member as it is. A
// value of another kind, or an integer that does not fit, makes the document unreadable.
namespace engine {

template <class Record, class Member>
struct JsonKey {
  constexpr JsonKey(std::string_view name, Member Record::*member) : name(name), member(member) {}

  std::string_view name;
  Member Record::*member;
};

template <class T>
concept JsonRecord = requires {
  T::JsonKeys();
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    writer.Flag(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    writer.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    writer.Number(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.Text(value);
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    value ? WriteJson(writer, *value) : writer.Null();
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    writer.Open('[');
    for (const auto& element : value) {
      writer.NextElement();
      WriteJson(writer, element);
    }
    writer.Close(']');
  } else {
    writer.Open('{');
    std::apply(
        [&](auto... key) { ((writer.NextMember(key.name), WriteJson(writer, value.*key.member)), ...); },
        T::JsonKeys());
    writer.Close('}');
  }
}

template <class T, class Found>
bool Assign(T& value, const std::optional<Found>& found) {
  if (found) value = static_cast<T>(*found);
  return found.has_value();
}

template <class T>
bool ReadJson(JsonValue json, T& value) {
  if (json.IsNull()) return true;
  if constexpr (std::same_as<T, bool>) {
    return Assign(value, json.Flag());
  } else if constexpr (std::integral<T>) {
    const auto number = json.Integer();
    return number && std::in_range<T>(*number) && Assign(value, number);
  } else if constexpr (std::is_enum_v<T>) {
    std::optional<std::underlying_type_t<T>> number;
    return ReadJson(json, number) && Assign(value, number);
  } else if constexpr (std::floating_point<T>) {
    return Assign(value, json.Number());
  } else if constexpr (std::same_as<T, std::string>) {
    return Assign(value, json.Text());
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    return ReadJson(json, value ? *value : value.emplace());
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    value.clear();
    return json.ForEachElement([&](JsonValue element) { return ReadJson(element, value.emplace_back()); });
  } else {
    [[maybe_unused]] const auto read = [&](auto key) {
      const std::optional<JsonValue> member = json.Member(key.name);
      return !member || ReadJson(*member, value.*key.member);
    };
    return json.IsObject() && std::apply([&](auto... key) { return (read(key) && ...); }, T::JsonKeys());
  }
}

}  // namespace detail

template <JsonRecord T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
  JsonWriter writer(style);
  detail::WriteJson(writer, record);
  return writer.Take();
}

// Fills an existing record. False for an unreadable document, which may have filled part of it.
template <JsonRecord T>
bool FromJsonOverwrite(std::string_view text, T& record) {
  return JsonValue::Parse(text,
                          [&](JsonValue json) { return json.IsObject() && detail::ReadJson(json, record); });
}

// None for an unreadable document.
template <JsonRecord T>
std::optional<T> FromJson(std::string_view text) {
  T record{};
  if (!FromJsonOverwrite(text, record)) return std::nullopt;
  return record;
}

}  // namespace engine
