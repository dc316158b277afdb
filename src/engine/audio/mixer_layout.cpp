/*
 * Reads the mixer's groups from a JSON asset and finds them by a part of their name.
 */
#include "engine/audio/mixer_layout.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_source.h"

namespace engine {

std::shared_ptr<MixerLayout> MixerLayout::Load(AssetSource& source, std::string_view name) {
  const auto bytes = source.Read(name);
  if (!bytes) return nullptr;
  // Malformed JSON throws, as does a missing "groups" or "name"; a missing "volume" counts as 1.
  const auto json = nlohmann::json::parse(*bytes);
  auto layout = std::make_shared<MixerLayout>();
  for (const auto& group : json.at("groups")) {
    layout->groups.push_back({group.at("name").get<std::string>(), group.value("volume", 1.0f)});
  }
  return layout;
}

std::vector<MixerGroup> MixerLayout::FindMatchingGroups(std::string_view text) const {
  std::vector<MixerGroup> matches;
  for (const MixerGroup& group : groups) {
    // Case matters: "Mas" finds "Master", "mas" does not.
    if (group.name.find(text) != std::string::npos) matches.push_back(group);
  }
  return matches;
}

}  // namespace engine
