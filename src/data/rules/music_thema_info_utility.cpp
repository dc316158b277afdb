/*
 * Finds a theme's row and builds from it the paths under which its picture and scenery are loaded.
 * The built-in theme loads by path alone, without an extension; the others load from a bundle by a
 * path with one. Loading and clearing both name scenery bundles through IngameThemaBundle, so that
 * they mean the same bundle.
 */
#include "data/rules/music_thema_info_utility.h"

#include "content/resource_load.h"
#include "data/rules/row_lookup.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace Melvo::MusicThemaInfoUtility {

std::string SkeletonPath(std::string_view folder, const MusicThemaInfoCSVData& thema) {
  // The file name is used twice: folder "A" and file name "Snow" give "A/Snow/Skeleton/Snow".
  return fmt::format("{0}/{1}/Skeleton/{1}", folder, thema.FileName);
}

const std::vector<MusicThemaInfoCSVData>& ThemaTableData() {
  return CSVDataManager::Instance().MUSIC_THEMAINFO;
}

const MusicThemaInfoCSVData* GetThemaData(int themaIndex) {
  // Goes by the Index column, not the position; of rows that share an index, the first wins.
  return FirstRowWith(ThemaTableData(), &MusicThemaInfoCSVData::Index, themaIndex);
}

std::string IngameThemaBundle(std::string_view bundleName) {
  return fmt::format("{0}/{1}", INGAME_THEMA_RESOURCE_PATH, bundleName);
}

std::shared_ptr<Sprite> LoadThemaListBgSprite(int themaIndex) {
  const auto* thema = GetThemaData(themaIndex);
  if (!thema) return nullptr;
  const std::string path = fmt::format("{0}/box_{1}", LISTBG_THEMA_BUNDLE_PATH, thema->FileName);
  if (themaIndex == kBuiltInThema) return ResourceLoad::Load<Sprite>(path);
  // The list pictures share one bundle, while each scenery comes from the bundle its row names.
  return ResourceLoad::Load<Sprite>(LISTBG_THEMA_BUNDLE_PATH, path + ".png");
}

std::shared_ptr<SkeletonData> LoadIngameThema(int themaIndex) {
  const auto* thema = GetThemaData(themaIndex);
  if (!thema) return nullptr;
  if (themaIndex == kBuiltInThema) {
    return ResourceLoad::Load<SkeletonData>(SkeletonPath(INGAME_THEMA_RESOURCE_PATH, *thema));
  }
  const std::string bundle = IngameThemaBundle(thema->BundleName);
  // Paths inside the bundle begin with the bundle's own full name.
  return ResourceLoad::Load<SkeletonData>(bundle, SkeletonPath(bundle, *thema) + ".asset");
}

void ClearAll_ListBgThemaBundle() { ResourceLoad::ClearBundle(LISTBG_THEMA_BUNDLE_PATH); }

void ClearAll_IngameThemaBundle() {
  for (const auto& thema : ThemaTableData()) Clear_IngameThemaBundle(thema.BundleName);
}

void Clear_IngameThemaBundle(std::string_view bundleName) {
  ResourceLoad::ClearBundle(IngameThemaBundle(bundleName));
}

}  // namespace Melvo::MusicThemaInfoUtility
