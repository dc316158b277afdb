/*
 * Gathers the steps' files in maps, with an asset's bundle worked out from its path. The public
 * methods take the lock, and the free Add and Find rely on it. A map never moves its elements, so
 * a pointer that was handed out survives later additions.
 */
#include "content_tool/pack/output.h"

#include <algorithm>

#include "content_tool/pack/pack_error.h"
#include "engine/assets/asset_names.h"

namespace content_tool {
namespace {

using engine::Bytes;
using engine::LowerCase;

// In lower case, since BundleOf is given lowered names.
constexpr std::string_view kFoldersOfBundles[] = {"media", "thema", "thema/ingamebg"};

// Empty when the asset lies in no bundle.
std::string BundleOf(const std::string& asset) {
  // Takes the shortest folder not in the list: "thema/ingamebg/city/a.png" gives
  // "thema/ingamebg/city", and "sound/common/a.ogg" gives "sound". "media/a.png" gives nothing.
  for (auto slash = asset.find('/'); slash != std::string::npos; slash = asset.find('/', slash + 1)) {
    std::string folder = asset.substr(0, slash);
    if (std::ranges::count(kFoldersOfBundles, folder) == 0) return folder;
  }
  return {};
}

void Add(FileSet& files, const std::string& name, Bytes content) {
  if (!files.emplace(name, std::move(content)).second) throw PackError(name, "is made twice");
}

const Bytes* Find(const FileSet& files, const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? nullptr : &found->second;
}

}  // namespace

void Output::AddBundled(std::string_view name, Bytes content) {
  const std::string asset = LowerCase(name);
  const std::string bundle = BundleOf(asset);
  // Checked before bundles_ is indexed, which would create a bundle with an empty name.
  if (bundle.empty()) throw PackError(name, "lies in no bundle's folder");
  const std::lock_guard lock(mutex_);
  Add(bundles_[bundle], asset, std::move(content));
}

void Output::AddResource(std::string_view name, Bytes content) {
  const std::lock_guard lock(mutex_);
  Add(resources_, LowerCase(name), std::move(content));
}

void Output::AddServerFile(std::string_view name, Bytes content) {
  const std::lock_guard lock(mutex_);
  // Server files keep their letter case, unlike the other two kinds.
  Add(serverFiles_, std::string(name), std::move(content));
}

const Bytes* Output::FindBundled(std::string_view name) const {
  const std::string asset = LowerCase(name);
  const std::lock_guard lock(mutex_);
  // Uses find, as indexing would create a bundle merely by asking.
  const auto bundle = bundles_.find(BundleOf(asset));
  return bundle == bundles_.end() ? nullptr : Find(bundle->second, asset);
}

const Bytes* Output::FindResource(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  return Find(resources_, LowerCase(name));
}

}  // namespace content_tool
