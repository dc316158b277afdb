/*
 * Links the files packed for this platform, and then their size list, into the data folder at the
 * paths where the bundle cache looks. A runtime must be current first, since the build directory
 * is taken as the parent of its resource folder.
 */
#include "support/packed_content.h"

#include "content/bundles/asset_bundle_utility.h"
#include "content/bundles/server_layout.h"
#include "engine/assets/files.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"

namespace testing_support {

void InstallPackedContent() {
  const auto buildDir = engine::Runtime::Current().Options().resourceDir.parent_path();
  const auto packed = buildDir / "content" / AssetBundles::AssetBundleUtility::GetPlatformName();
  const std::vector<std::string> names = engine::ListFiles(packed);
  if (names.empty()) throw std::runtime_error("Build the target `content` first");
  for (const std::string& name : names) {
    const auto link = engine::application::DataDir() / "Bundle" / name;
    std::filesystem::create_directories(link.parent_path());
    // create_symlink fails on a path that exists, so whatever an earlier call left goes first;
    // remove accepts a missing one.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(packed / name, link);
  }
  // As a download stores it: the cache reads no bundle past its listed size.
  const auto sizes = engine::application::DataDir() / AssetBundles::kSizeListFileName;
  std::filesystem::remove(sizes);
  std::filesystem::create_symlink(packed / AssetBundles::kSizeListFileName, sizes);
}

}  // namespace testing_support
