#include "support/packed_content.h"

#include "content/bundles/asset_bundle_utility.h"
#include "engine/assets/files.h"
#include "support/engine_test.h"

namespace testing_support {

void InstallPackedContent() {
  const auto packed = BuildDir() / "content" / AssetBundles::AssetBundleUtility::GetPlatformName();
  const std::vector<std::string> names = engine::ListFiles(packed);
  ASSERT_FALSE(names.empty()) << "Build the target `content` first";
  for (const std::string& name : names) {
    const auto link = engine::application::DataDir() / "Bundle" / name;
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::remove(link);
    std::filesystem::create_symlink(packed / name, link);
  }
}

}  // namespace testing_support
