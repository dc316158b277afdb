#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/bytes.h"

namespace Melvo {

enum class EncryptType { None = 0, File = 1 };

// The cipher of the save file and of all downloaded content: AES, ECB, PKCS#7. Every failure answers none.
namespace EncryptionUtility {

// File uses the `fileKey` setting; None leaves the data as it is.
std::optional<engine::Bytes> EncryptData(engine::ByteView data, EncryptType type);
std::optional<engine::Bytes> DecryptData(engine::Bytes data, EncryptType type);

// The key is a text of 16, 24 or 32 bytes.
std::optional<engine::Bytes> Encrypt(engine::ByteView data, std::string_view key);
std::optional<engine::Bytes> Decrypt(engine::Bytes data, std::string_view key);

}  // namespace EncryptionUtility
}  // namespace Melvo
