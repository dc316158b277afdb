#pragma once

#include <vector>

#include "drive/driver.h"

namespace drive {

extern const char* const kScriptHelp;

// Commands for a Driver, one a line. Every Failure names the script and the line.
class Script {
 public:
  // Throws when a line is no command, so that a slip shows before anything has run.
  explicit Script(std::string_view text, std::string_view name = "script");
  static Script Read(const std::filesystem::path& file);

  void Run(Driver& driver) const;

 private:
  struct Step {
    std::string where;
    std::function<void(Driver&)> perform;
  };

  std::vector<Step> steps_;
};

}  // namespace drive
