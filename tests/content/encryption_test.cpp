/*
 * Checks the AES code against outside references: the example vectors of FIPS 197 for three key
 * sizes, and the openssl program for whole files in both directions. The last test feeds bad keys,
 * lengths and padding, which must give an empty optional.
 */
#include <fmt/format.h>

#include "app/settings.h"
#include "content/encryption_utility.h"
#include "content_tool/pack/program.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using namespace EncryptionUtility;

using EncryptionTest = testing_support::EngineTest;

std::string Hex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The cast keeps the low byte, so values wrap at 256. A step of 0x11 gives 00 11 22 up to ff, and
// a step of 1 gives 00 01 02.
Bytes Counting(std::size_t count, int step) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * step);
  return bytes;
}

TEST_F(EncryptionTest, AgreesWithTheVectorsOfFips197) {
  const std::pair<std::size_t, const char*> vectors[] = {{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                                         {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                                         {32, "8ea2b7ca516745bfeafc49904b496089"}};
  for (const auto& [keySize, firstBlock] : vectors) {
    const Bytes enciphered = Encrypt(Counting(16, 0x11), AsText(Counting(keySize, 1))).value();
    // A full 16-byte block still gains a whole block of padding, hence 32 bytes; the standard's
    // vector covers the first 16.
    ASSERT_EQ(enciphered.size(), 32);
    EXPECT_EQ(Hex(ByteView(enciphered).first(16)), firstBlock);
  }
}

TEST_F(EncryptionTest, AgreesWithOpensslOnWholeFiles) {
  const std::string key = Hex(AsBytes(Settings::Instance().Text("fileKey")));
  for (const std::size_t size : {0, 15, 16, 100'001}) {
    const Bytes plain = Counting(size, 7);
    const Bytes theirs =
        content_tool::RunProgram({"openssl", "enc", "-aes-256-ecb", "-K", key}, plain).output;
    EXPECT_EQ(EncryptData(plain, EncryptType::File), theirs);
    EXPECT_EQ(DecryptData(theirs, EncryptType::File), plain);
  }
}

TEST_F(EncryptionTest, FailuresAnswerNone) {
  const std::string key(32, 'k');
  EXPECT_FALSE(Encrypt(Counting(5, 1), "short key"));
  EXPECT_FALSE(Decrypt({}, key));
  EXPECT_FALSE(Decrypt(Bytes(17), key));
  // Each text fills 16 bytes. The first ends in 1, 2, though a last byte of 2 needs two 2s; the
  // second ends in octal 21, which is 17 and more than a block.
  for (const char* block : {"fourteen bytes\1\2", "fifteen  bytes \21"}) {
    Bytes badlyPadded = Encrypt(AsBytes(block), key).value();
    // Drops the valid padding block that Encrypt added, so the text's own last bytes are read as
    // padding.
    badlyPadded.resize(16);
    EXPECT_FALSE(Decrypt(badlyPadded, key));
  }
}

}  // namespace
}  // namespace Melvo
