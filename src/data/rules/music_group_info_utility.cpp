/*
 * Works out which songs of the groups are open, from the tables and the player's progress at the
 * moment of the call. A secret song opens once the other songs of its group have gathered enough
 * stars or crowns, and OpenSongsOfGroups applies that test across a range of groups.
 */
#include "data/rules/music_group_info_utility.h"

#include <algorithm>

#include "data/rules/music_info_utility.h"
#include "data/rules/row_lookup.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::MusicGroupInfoUtility {

const std::vector<MusicGroupCSVData>& MusicGroupInfoTableData() {
  return CSVDataManager::Instance().MUSICGROUPINFO;
}

const MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex) {
  // A group's number is its position in the table, counted from 1 in OpenSongsOfGroups, so
  // reordering the rows renumbers the groups.
  return RowAtPosition(MusicGroupInfoTableData(), groupIndex);
}

std::int64_t GetGroupPoints(int groupIndex, MusicUnlockType type) {
  const auto* group = GetMusicGroupInfoData(groupIndex);
  if (!group) return 0;

  std::int64_t points = 0;
  for (const int musicIndex : group->MusicIndex) {
    const auto* row = MusicInfoUtility::GetMusicInfoData(musicIndex);
    const auto* progress = DataManager::MusicInfo().GetMusicInfo(musicIndex);
    // Secret songs add nothing, so points earned on one cannot help to open another. Neither do
    // songs without a progress record.
    if (!row || !row->Use || row->OptionType == MusicOptionType::Stage_Secret || !progress) continue;
    if (type == MusicUnlockType::Star) points += progress->GetStar;
    if (type == MusicUnlockType::Crown) points += progress->GetCrown;
  }
  return points;
}

bool IsOpenGroupSecretMusic(int groupIndex, int secretMusicIndex) {
  const auto* group = GetMusicGroupInfoData(groupIndex);
  const auto* secret = MusicInfoUtility::GetMusicInfoData(secretMusicIndex);
  if (!group || !group->Use || !secret || !secret->Use) return false;
  // Any other type would gather 0 points and pass the comparison below with an UnlockCount of 0,
  // so it is turned away here.
  if (secret->UnlockType != MusicUnlockType::Star && secret->UnlockType != MusicUnlockType::Crown)
    return false;
  // Reaching the count exactly is enough: 30 stars open a song that asks for 30.
  return GetGroupPoints(groupIndex, secret->UnlockType) >= secret->UnlockCount;
}

std::vector<int> OpenSongsOfGroups(int first, int last) {
  std::vector<int> songs;
  // Only the table's groups have songs, whatever the level asks for.
  const int lastGroup = static_cast<int>(std::min<std::int64_t>(last, std::ssize(MusicGroupInfoTableData())));
  // With 5 groups in the table, a range from -2 to 9 visits groups 1 to 5. A range whose first
  // lies above its last gives an empty list.
  for (int groupIndex = std::max(first, 1); groupIndex <= lastGroup; ++groupIndex) {
    const auto* group = GetMusicGroupInfoData(groupIndex);
    if (!group || !group->Use) continue;
    for (const int musicIndex : group->MusicIndex) {
      const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
      if (!song || !song->Use) continue;
      if (song->OptionType != MusicOptionType::Stage_Secret ||
          IsOpenGroupSecretMusic(groupIndex, musicIndex)) {
        songs.push_back(musicIndex);
      }
    }
  }
  return songs;
}

}  // namespace MelvoUtility::MusicGroupInfoUtility
