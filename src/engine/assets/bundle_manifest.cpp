/*
 * Turns the manifest into a bundle with a single JSON asset and back, and answers questions about
 * the bundles it lists. Each lookup is a linear search by exact name in which the first match
 * counts.
 */
#include "engine/assets/bundle_manifest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/bundle.h"

namespace engine {

std::shared_ptr<BundleManifest> BundleManifest::Load(AssetSource& source, std::string_view name) {
  const std::optional<Bytes> bytes = source.Read(name);
  if (!bytes) return nullptr;
  auto manifest = std::make_shared<BundleManifest>();
  // Throwing marks the asset as damaged, where the null above means missing.
  if (!FromJsonOverwrite(AsText(*bytes), *manifest)) throw std::runtime_error("not a manifest");
  return manifest;
}

Bytes BundleManifest::ToBundle() const {
  return Bundle::Write({{std::string(kAssetName), ToBytes(ToJson(*this, JsonStyle::Indented))}});
}

Hash128 BundleManifest::HashOf(std::string_view bundle) const {
  const auto entry = std::ranges::find(bundles, bundle, &Entry::name);
  // A listed bundle whose hash text cannot be parsed also gives the all-zero hash, just like an
  // unlisted one.
  return entry == bundles.end() ? Hash128{} : Hash128::Parse(entry->hash);
}

std::vector<std::string> BundleManifest::DependenciesOf(std::string_view bundle) const {
  const auto entry = std::ranges::find(bundles, bundle, &Entry::name);
  return entry == bundles.end() ? std::vector<std::string>{} : entry->dependencies;
}

std::vector<std::string> BundleManifest::NamesWithVariant() const {
  std::vector<std::string> names;
  for (const Entry& entry : bundles) {
    // A name that changes when its extension is taken off has a variant: "ui.hd" is listed, "ui"
    // is not.
    if (WithoutExtension(entry.name) != entry.name) names.push_back(entry.name);
  }
  return names;
}

}  // namespace engine
