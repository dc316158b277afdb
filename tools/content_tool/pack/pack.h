#pragma once

#include <filesystem>
#include <string>

namespace content_tool {

struct PackOptions {
  std::filesystem::path assets;
  // Gets content/<platform>/, resources/ and pack-cache/.
  std::filesystem::path out;
  std::string fileKey;
};

// The whole content build. A fault in the sources throws before anything is published. Answers a line that
// says what was done.
std::string Pack(const PackOptions& options);

}  // namespace content_tool
