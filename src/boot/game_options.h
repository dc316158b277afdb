#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings.h"
#include "engine/core/console.h"
#include "engine/core/math.h"

namespace Melvo {

// How one run of the game is set up.
struct GameOptions {
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile = BuildFolder() / "settings.json";
  std::string contentUrl;            // in place of the settings' live content server
  std::optional<engine::Int2> size;  // of the screen; for whoever makes the host
  bool developer = false;
  engine::console::Level echoLevel = engine::console::Level::Warning;

  // The settings file, with `contentUrl` put in. Both throw a line for the player.
  Settings ReadSettings() const;
  std::string ContentServerUrl() const;
};

}  // namespace Melvo
