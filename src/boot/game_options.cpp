/*
 * Reads the settings file and lays the command line's content address over its live server.
 */
#include "boot/game_options.h"

namespace Melvo {
namespace {

constexpr std::string_view kLiveServer = "bundleServers.Quorv_LIVE";

}  // namespace

Settings GameOptions::ReadSettings() const {
  Settings settings(settingsFile);
  if (contentUrl.empty()) return settings;
  try {
    settings.Set(kLiveServer, contentUrl.ends_with('/') ? contentUrl : contentUrl + '/');
  } catch (const std::runtime_error&) {
    throw std::runtime_error("--content-url must be an http, https or file address");
  }
  return settings;
}

// Reads the settings file anew at each call.
std::string GameOptions::ContentServerUrl() const { return ReadSettings().Text(kLiveServer); }

}  // namespace Melvo
