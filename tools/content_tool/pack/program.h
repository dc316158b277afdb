#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/bytes.h"

namespace content_tool {

struct ProgramResult {
  bool succeeded = false;
  engine::Bytes output;
  std::string errors;
};

// Runs a program of the PATH, without a shell, and waits for it. Throws when it cannot be started.
ProgramResult RunProgram(const std::vector<std::string>& arguments, engine::ByteView input = {});

// A new, empty folder that goes away with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace content_tool
