#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/csv_records.h"

namespace engine {
class SkeletonData;
struct Sprite;
}  // namespace engine

// Themes, by their Index column. Whatever is missing is null.
namespace Melvo::MusicThemaInfoUtility {

inline constexpr std::string_view LISTBG_THEMA_BUNDLE_PATH = "Thema/ListBg";
inline constexpr std::string_view INGAME_THEMA_RESOURCE_PATH = "Thema/IngameBg";
// Every other theme comes in bundles.
inline constexpr int kBuiltInThema = 1;

const std::vector<MusicThemaInfoCSVData>& ThemaTableData();
const MusicThemaInfoCSVData* GetThemaData(int themaIndex);
// The full name of the bundle for a row's BundleName.
std::string IngameThemaBundle(std::string_view bundleName);
// Where a theme's scenery lies below a folder of the resources or a bundle, without an extension.
std::string SkeletonPath(std::string_view folder, const MusicThemaInfoCSVData& thema);

// The picture behind a song's row in a list, and the scenery behind its run.
std::shared_ptr<Sprite> LoadThemaListBgSprite(int themaIndex);
std::shared_ptr<SkeletonData> LoadIngameThema(int themaIndex);

// These unload bundles. What was taken from them stays usable.
void ClearAll_ListBgThemaBundle();
void ClearAll_IngameThemaBundle();
void Clear_IngameThemaBundle(std::string_view bundleName);

}  // namespace Melvo::MusicThemaInfoUtility
