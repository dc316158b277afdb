#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/hash128.h"
#include "engine/assets/json_record.h"

namespace engine {

class AssetSource;

// The bundles that a content server offers. It travels as the only asset of a bundle of its own.
struct BundleManifest {
  struct Entry {
    std::string name;  // Lower case. A variant is "base.variant".
    std::string hash;  // Of the bundle's plain bytes.
    std::vector<std::string> dependencies;

    static auto JsonKeys() {
      return std::tuple{JsonKey{"name", &Entry::name}, JsonKey{"hash", &Entry::hash},
                        JsonKey{"dependencies", &Entry::dependencies}};
    }
  };

  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  static std::shared_ptr<BundleManifest> Load(AssetSource& source, std::string_view name);
  static auto JsonKeys() { return std::tuple{JsonKey{"bundles", &BundleManifest::bundles}}; }

  // The bytes of the bundle that carries this manifest.
  Bytes ToBundle() const;

  // All zero for a name that is not listed.
  Hash128 HashOf(std::string_view bundle) const;
  std::vector<std::string> DependenciesOf(std::string_view bundle) const;
  std::vector<std::string> NamesWithVariant() const;

  std::vector<Entry> bundles;
};

}  // namespace engine
