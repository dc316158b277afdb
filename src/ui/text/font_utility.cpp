#include "ui/text/font_utility.h"

#include <array>

#include "content/bundles/asset_bundle_manager.h"
#include "content/resource_load.h"

namespace MelvoUtility::FontUtility {
namespace {

// By language number; a language beyond the table takes the first. What a font lacks, Chinese above all,
// the engine takes from its built-in one.
constexpr std::array<std::string_view, 2> FontDataPath{"Font/NanumBarunGothicBold.ttf",
                                                       "Font/NanumBarunGothicBold.ttf"};

struct FontState {
  bool loadedDone = false;
};

}  // namespace

void LoadFontBundleResource() {
  if (AssetBundleManager::Instance().Load(FONT_RESOUCE_PATH)) Service<FontState>().loadedDone = true;
}

bool LoadedDone() { return Service<FontState>().loadedDone; }

FontPtr GetFontResource(LanguageType type) {
  return ResourceLoad::Load<Font>(FONT_RESOUCE_PATH, GetFontResourceFilePath(type));
}

std::string_view GetFontResourceFilePath(LanguageType type) {
  const auto index = static_cast<std::size_t>(type);
  return FontDataPath[index < FontDataPath.size() ? index : 0];
}

}  // namespace MelvoUtility::FontUtility
