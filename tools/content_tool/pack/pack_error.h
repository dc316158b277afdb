#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/assets/bytes.h"

namespace content_tool {

// A fault in a source: "FILE:LINE: what is wrong".
class PackError : public std::runtime_error {
 public:
  PackError(const std::filesystem::path& file, std::string_view message);
  PackError(const std::filesystem::path& file, int line, std::string_view message);
};

// The whole file, or a PackError.
engine::Bytes ReadSource(const std::filesystem::path& file);

}  // namespace content_tool
