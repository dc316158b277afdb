#include "app/log/ustring_stream_extensions.h"

#include <array>
#include <ostream>

#include "app/value/encoding_utility.h"

namespace Melvo::UStringStreamExtensions {

void Write(std::ostream& stream, const UString& text, int offset, int length) {
  using namespace MelvoUtility::EncodingUtility;
  if (length == kWholeText) length = text.Length();
  if (offset >= length) return;

  std::array<char, 1024> buffer;
  std::u16string_view rest = text.UnsafeText().substr(offset, length - offset);
  while (!rest.empty()) {
    std::u16string_view chunk = rest.substr(0, buffer.size() / kMaxBytesPerUnit);
    // Half a surrogate pair cannot be encoded, so the pair goes into the next chunk.
    if (chunk.size() < rest.size() && IsHighSurrogate(chunk.back())) chunk.remove_suffix(1);
    stream.write(buffer.data(), static_cast<std::streamsize>(Encode(chunk, buffer)));
    rest.remove_prefix(chunk.size());
  }
}

}  // namespace Melvo::UStringStreamExtensions
