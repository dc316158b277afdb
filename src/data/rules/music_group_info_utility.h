#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/csv_records.h"

// Questions about the groups of the stage list. A group's index is its position in the table, counted from 1.
namespace MelvoUtility::MusicGroupInfoUtility {

const std::vector<Melvo::MusicGroupCSVData>& MusicGroupInfoTableData();
// Null outside the table.
const Melvo::MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex);

// The stars, or the crowns, that the group's songs have earned, but for its secret ones. 0 for other types.
std::int64_t GetGroupPoints(int groupIndex, MusicUnlockType type);
// Whether the stars or crowns of the group's other songs open the secret song. Advertisements are not looked
// at.
bool IsOpenGroupSecretMusic(int groupIndex, int secretMusicIndex);
// The songs in use of the groups from `first` to `last`, but for the secret ones that are still closed.
std::vector<int> OpenSongsOfGroups(int first, int last);

}  // namespace MelvoUtility::MusicGroupInfoUtility
