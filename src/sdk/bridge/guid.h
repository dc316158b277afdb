#pragma once

#include <string>

namespace Zumorix {

// 128 random bits, as "01234567-89ab-cdef-0123-456789abcdef".
std::string NewGuid();

}  // namespace Zumorix
