#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource;

// Sources that are routed to a group share its volume.
struct MixerGroup {
  std::string name;
  float volume = 1;
};

// The asset that lists the mixer's groups: {"groups": [{"name": "Master", "volume": 1}]}.
struct MixerLayout {
  std::vector<MixerGroup> groups;

  static std::shared_ptr<MixerLayout> Load(AssetSource& source, std::string_view name);

  // The groups whose name contains that text.
  std::vector<MixerGroup> FindMatchingGroups(std::string_view text) const;
};

}  // namespace engine
