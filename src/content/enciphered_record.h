#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "engine/assets/json_record.h"

// Files that hold one JSON record, indented and enciphered with the file key.
namespace Melvo {

// Hands the deciphered text to `parse`. A file that does not decipher, or that `parse` refuses, is deleted.
bool ReadEncipheredText(const std::filesystem::path& path,
                        const std::function<bool(std::string_view)>& parse);
[[nodiscard]] std::error_code WriteEncipheredText(const std::filesystem::path& path, std::string_view text);

// None when the file is missing or cannot be read, and when it is damaged: then it is deleted.
template <engine::JsonRecord T>
std::optional<T> ReadEncipheredRecord(const std::filesystem::path& path) {
  T record{};
  if (!ReadEncipheredText(path,
                          [&](std::string_view text) { return engine::FromJsonOverwrite(text, record); })) {
    return std::nullopt;
  }
  return record;
}

template <engine::JsonRecord T>
[[nodiscard]] std::error_code WriteEncipheredRecord(const std::filesystem::path& path, const T& record) {
  return WriteEncipheredText(path, engine::ToJson(record, engine::JsonStyle::Indented));
}

}  // namespace Melvo
