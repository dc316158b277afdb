#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/assets/bytes.h"
#include "engine/assets/json_record.h"

// Files that hold one JSON record, indented and enciphered with the file key.
namespace Melvo {

// The deciphered content of any such file, whatever it holds. None with `error` set when the file cannot be
// read, and with `error` clear when it is damaged: read whole but not deciphered, or longer than
// `mostBytes`, of which nothing is then read.
std::optional<engine::Bytes> ReadEncipheredFile(const std::filesystem::path& path, std::uintmax_t mostBytes,
                                                std::error_code& error);
std::optional<engine::Bytes> ReadEncipheredFile(const std::filesystem::path& path, std::uintmax_t mostBytes);
// `culprit` as engine::ReplaceFile has it.
[[nodiscard]] std::error_code WriteEncipheredText(const std::filesystem::path& path, std::string_view text,
                                                  std::filesystem::path* culprit = nullptr);

// None when the file is missing, cannot be read or is damaged, as ReadEncipheredFile tells apart. The file
// is left as it is.
template <engine::JsonRecord T>
std::optional<T> ReadEncipheredRecord(const std::filesystem::path& path, std::uintmax_t mostBytes,
                                      std::error_code& error) {
  const std::optional<engine::Bytes> text = ReadEncipheredFile(path, mostBytes, error);
  return text ? engine::FromJson<T>(engine::AsText(*text)) : std::nullopt;
}
template <engine::JsonRecord T>
std::optional<T> ReadEncipheredRecord(const std::filesystem::path& path, std::uintmax_t mostBytes) {
  std::error_code ignored;
  return ReadEncipheredRecord<T>(path, mostBytes, ignored);
}

template <engine::JsonRecord T>
[[nodiscard]] std::error_code WriteEncipheredRecord(const std::filesystem::path& path, const T& record,
                                                    std::filesystem::path* culprit = nullptr) {
  return WriteEncipheredText(path, engine::ToJson(record, engine::JsonStyle::Indented), culprit);
}

}  // namespace Melvo
