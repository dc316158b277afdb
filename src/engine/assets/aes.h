#pragma once

#include <optional>

#include "engine/assets/bytes.h"

namespace engine {

// AES in ECB mode with PKCS#7 padding. None for a key that has not 16, 24 or 32 bytes.
std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key);

// Also none for data that is not whole blocks ending in valid padding. Works in place: move a big buffer in.
std::optional<Bytes> AesDecrypt(Bytes data, ByteView key);

}  // namespace engine
