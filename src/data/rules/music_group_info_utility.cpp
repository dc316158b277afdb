#include "data/rules/music_group_info_utility.h"

#include "data/rules/music_info_utility.h"
#include "data/rules/row_lookup.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::MusicGroupInfoUtility {

const std::vector<MusicGroupCSVData>& MusicGroupInfoTableData() {
  return CSVDataManager::Instance().MUSICGROUPINFO;
}

const MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex) {
  return RowAtPosition(MusicGroupInfoTableData(), groupIndex);
}

bool IsOpenGroupSecretMusic(int groupIndex, int secretMusicIndex) {
  const auto* group = GetMusicGroupInfoData(groupIndex);
  const auto* secret = MusicInfoUtility::GetMusicInfoData(secretMusicIndex);
  if (!group || !group->Use || !secret || !secret->Use) return false;

  std::int64_t stars = 0;
  std::int64_t crowns = 0;
  for (const int musicIndex : group->MusicIndex) {
    const auto* row = MusicInfoUtility::GetMusicInfoData(musicIndex);
    const auto* progress = DataManager::MusicInfo().GetMusicInfo(musicIndex);
    if (!row || !row->Use || row->OptionType == MusicOptionType::Stage_Secret || !progress) continue;
    stars += progress->GetStar;
    crowns += progress->GetCrown;
  }
  switch (secret->UnlockType) {
    case MusicUnlockType::Star: return stars >= secret->UnlockCount;
    case MusicUnlockType::Crown: return crowns >= secret->UnlockCount;
    default: return false;
  }
}

}  // namespace MelvoUtility::MusicGroupInfoUtility
