#pragma once

#include <vector>

#include "app/enums.h"
#include "data/tables/csv_records.h"

// Questions about songs. A song's index is its position in the table, counted from 1.
namespace MelvoUtility::MusicInfoUtility {

using MusicRows = std::vector<const Melvo::MusicInfoCSVData*>;

const std::vector<Melvo::MusicInfoCSVData>& MusicInfoTableData();
// Null outside the table.
const Melvo::MusicInfoCSVData* GetMusicInfoData(int musicIndex);

// How many highlight plays a special song gets with each refill.
int DefaultHighlightPlayCount();
// How many advertisements open a secret song.
int SecretBoxAdCount();

// The special songs in use.
MusicRows SpecialMusicList();
// Every song that the level introduces, in use or not.
MusicRows GetMusicInfoListByLevel(int level);
// Of those, the ordinary stage songs in use.
MusicRows GetNormalMusicInfoListByLevel(int level);

bool IsLiked(int musicIndex);
// The indices of the liked songs, in the order of their records.
std::vector<int> LikedSongs();

// The song indices in a stable order. Indices without a song are dropped.
std::vector<int> Sort(const std::vector<int>& source, MusicSortType sortType);

// Whether the player's gold would buy some special song that is still locked.
bool CanUnlockSpecialMusicWithGold();

}  // namespace MelvoUtility::MusicInfoUtility
