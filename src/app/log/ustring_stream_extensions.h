#pragma once

#include <iosfwd>

#include "app/log/ustring.h"

namespace Melvo::UStringStreamExtensions {

inline constexpr int kWholeText = -1;

// Writes the characters from `offset` up to, but without, position `length` as UTF-8. It allocates nothing,
// and shares nothing between threads.
void Write(std::ostream& stream, const UString& text, int offset = 0, int length = kWholeText);

}  // namespace Melvo::UStringStreamExtensions
