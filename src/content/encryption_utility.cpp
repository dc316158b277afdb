/*
 * Routes data through AES with either the configured file key or a key from the caller. The typed
 * functions choose the key and delegate to the keyed ones.
 */
#include "content/encryption_utility.h"

#include "app/settings.h"
#include "engine/assets/aes.h"

namespace Melvo::EncryptionUtility {
namespace {

// The setting is looked up on each call, not kept here.
const std::string& FileKey() { return Settings::Instance().Text("fileKey"); }

}  // namespace

std::optional<Bytes> EncryptData(ByteView data, EncryptType type) {
  // Without a cipher the answer is a plain copy, so it is never none.
  if (type == EncryptType::None) return Bytes(data.begin(), data.end());
  return Encrypt(data, FileKey());
}

std::optional<Bytes> DecryptData(Bytes data, EncryptType type) {
  if (type == EncryptType::None) return data;
  return Decrypt(std::move(data), FileKey());
}

std::optional<Bytes> Encrypt(ByteView data, std::string_view key) { return AesEncrypt(data, AsBytes(key)); }

std::optional<Bytes> Decrypt(Bytes data, std::string_view key) {
  return AesDecrypt(std::move(data), AsBytes(key));
}

}  // namespace Melvo::EncryptionUtility
