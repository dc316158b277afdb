#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "app/prelude.h"

namespace Melvo {

// The settings of the build, from settings.json. A setting is named by its path, like
// "bundleServers.Quorv_LIVE"; "{build}" at the start of a value stands for the build folder's address.
class Settings {
 public:
  // The build folder's own file. The start-up code may Provide the runtime with another.
  Settings();
  // Throws, naming the file and the setting, when one is missing or malformed.
  explicit Settings(const std::filesystem::path& file);

  static Settings& Instance() { return Service<Settings>(); }

  // Throws for a name that the file lacks.
  const std::string& Text(std::string_view name) const;
  // Throws when the value does not suit the setting.
  void Set(std::string_view name, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// The folder above the running program's: it holds the settings and the packed content.
std::filesystem::path BuildFolder();

}  // namespace Melvo
