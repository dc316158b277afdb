#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/assets/bytes.h"
#include "engine/assets/json_record.h"

// Files that hold one JSON record, indented and enciphered with the file key.
namespace Melvo {

// The deciphered content of any such file, whatever it holds.
std::optional<engine::Bytes> ReadEncipheredFile(const std::filesystem::path& path);
[[nodiscard]] std::error_code WriteEncipheredText(const std::filesystem::path& path, std::string_view text);

// None when the file is missing, cannot be read or is damaged. The file is left as it is.
template <engine::JsonRecord T>
std::optional<T> ReadEncipheredRecord(const std::filesystem::path& path) {
  const std::optional<engine::Bytes> text = ReadEncipheredFile(path);
  return text ? engine::FromJson<T>(engine::AsText(*text)) : std::nullopt;
}

template <engine::JsonRecord T>
[[nodiscard]] std::error_code WriteEncipheredRecord(const std::filesystem::path& path, const T& record) {
  return WriteEncipheredText(path, engine::ToJson(record, engine::JsonStyle::Indented));
}

}  // namespace Melvo
