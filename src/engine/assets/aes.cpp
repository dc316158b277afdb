/*
 * Encrypts and decrypts whole buffers with OpenSSL. AesEncrypt pads a copy up to whole blocks
 * before the transform, and AesDecrypt checks and strips the padding after it; both hand their
 * buffer to TransformBlocks, which works in place. A failure at any step comes back as no value.
 */
#include "engine/assets/aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
  switch (key.size() * CHAR_BIT) {
    case 128: return EVP_aes_128_ecb();
    case 192: return EVP_aes_192_ecb();
    case 256: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

// Padding is left to the callers, so that the blocks can be transformed where they lie.
bool TransformBlocks(Bytes& blocks, ByteView key, Direction direction) {
  const EVP_CIPHER* cipher = CipherFor(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  int written = 0;
  // The chain stops at the first failure, so the pointers are tested before they are used, and the
  // length has to fit OpenSSL's int. With OpenSSL's own padding off, the update hands out every
  // block, even the last one when decrypting, so no final call is needed.
  return cipher && context && blocks.size() <= INT_MAX &&
         EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr,
                           static_cast<int>(direction)) &&
         EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
         EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(),
                          static_cast<int>(blocks.size()));
}

}  // namespace

std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key) {
  // Never 0: 5 bytes get 11 more, and 32 bytes get a whole block of 16, so that decryption finds
  // padding in every case.
  const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
  Bytes data(plain.size() + padding, static_cast<std::uint8_t>(padding));
  std::ranges::copy(plain, data.begin());
  if (!TransformBlocks(data, key, Direction::Encrypt)) return std::nullopt;
  return data;
}

std::optional<Bytes> AesDecrypt(Bytes data, ByteView key) {
  if (data.empty() || data.size() % kBlockSize != 0) return std::nullopt;
  if (!TransformBlocks(data, key, Direction::Decrypt)) return std::nullopt;

  const std::uint8_t padding = data.back();
  // This has to come before the count below, which steps back by the padding and could otherwise
  // leave the buffer.
  if (padding == 0 || padding > kBlockSize) return std::nullopt;
  if (std::count(data.end() - padding, data.end(), padding) != padding) return std::nullopt;
  data.resize(data.size() - padding);
  return data;
}

}  // namespace engine
