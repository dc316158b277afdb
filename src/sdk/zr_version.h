#pragma once

#include <string_view>

namespace Zumorix::ZRVersion {

inline constexpr std::string_view VERSION = "1.8";
inline constexpr std::string_view RELEASE_DATE = "161220";  // year, month, day

}  // namespace Zumorix::ZRVersion
