/*
 * Joins file access with the file cipher. Reading limits the size before deciphering, and writing
 * enciphers the whole text before the target file is touched.
 */
#include "content/enciphered_record.h"

#include "content/encryption_utility.h"
#include "engine/assets/files.h"

namespace Melvo {

std::optional<engine::Bytes> ReadEncipheredFile(const std::filesystem::path& path, std::uintmax_t mostBytes,
                                                std::error_code& error) {
  engine::Bytes file = engine::ReadFile(path, error, mostBytes);
  // No such file was ever written: whatever made it so long, it is not one.
  if (error == std::errc::file_too_large) {
    // Clearing the error reports an oversized file as damaged instead of unreadable.
    error.clear();
    return std::nullopt;
  }
  // A failed decipherment also gives none, but with `error` clear, which is how callers tell the
  // two apart.
  return error ? std::nullopt : EncryptionUtility::DecryptData(std::move(file), EncryptType::File);
}

std::optional<engine::Bytes> ReadEncipheredFile(const std::filesystem::path& path, std::uintmax_t mostBytes) {
  std::error_code ignored;
  return ReadEncipheredFile(path, mostBytes, ignored);
}

std::error_code WriteEncipheredText(const std::filesystem::path& path, std::string_view text,
                                    std::filesystem::path* culprit) {
  const auto enciphered = EncryptionUtility::EncryptData(engine::AsBytes(text), EncryptType::File);
  // If enciphering fails, the existing file is not replaced and `culprit` is not set.
  return enciphered ? engine::ReplaceFile(path, *enciphered, culprit)
                    : std::make_error_code(std::errc::invalid_argument);
}

}  // namespace Melvo
