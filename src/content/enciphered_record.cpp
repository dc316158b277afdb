#include "content/enciphered_record.h"

#include "content/encryption_utility.h"
#include "engine/assets/files.h"

namespace Melvo {

bool ReadEncipheredText(const std::filesystem::path& path,
                        const std::function<bool(std::string_view)>& parse) {
  std::optional<engine::Bytes> file = engine::ReadFile(path);
  if (!file) return false;
  const auto plain = EncryptionUtility::DecryptData(std::move(*file), EncryptType::File);
  if (plain && parse(engine::AsText(*plain))) return true;

  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

std::error_code WriteEncipheredText(const std::filesystem::path& path, std::string_view text) {
  const auto enciphered = EncryptionUtility::EncryptData(engine::AsBytes(text), EncryptType::File);
  return enciphered ? engine::ReplaceFile(path, *enciphered)
                    : std::make_error_code(std::errc::invalid_argument);
}

}  // namespace Melvo
