/*
 * Answers questions about songs by scanning the song table and, where the player matters, joining
 * it with the records in DataManager. The row lists come from RowsWhere and hold pointers into the
 * table, so they are good only while its vector stays unchanged. Sort turns indices into entries
 * with a three-part key and leaves the ordering to one stable sort.
 */
#include "data/rules/music_info_utility.h"

#include <algorithm>
#include <array>

#include "data/rules/key_value_info_utility.h"
#include "data/rules/row_lookup.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::MusicInfoUtility {
namespace {

template <class Predicate>
MusicRows RowsWhere(Predicate wanted) {
  MusicRows rows;
  for (const auto& row : MusicInfoTableData()) {
    if (wanted(row)) rows.push_back(&row);
  }
  return rows;
}

struct SortEntry {
  // Compared from left to right: the wanted order, then the stage number, then the option type.
  std::array<std::int64_t, 3> key;
  int musicIndex;
};

// The higher option type comes first, so that a secret song stands before the normal song of its stage.
SortEntry MakeEntry(std::int64_t leadingKey, const MusicInfoCSVData& row) {
  // Negation turns the order round: option type 1 becomes -1 and sorts before type 0.
  return {{leadingKey, row.StageNum, -static_cast<std::int64_t>(row.OptionType)}, row.Index};
}

// Descending order comes from negated keys: stages 3 and 12 become -3 and -12, so 12 leads.
std::vector<SortEntry> ByStageNumber(const std::vector<int>& source, std::int64_t direction) {
  std::vector<SortEntry> entries;
  for (const int musicIndex : source) {
    if (const auto* row = GetMusicInfoData(musicIndex))
      entries.push_back(MakeEntry(direction * row->StageNum, *row));
  }
  return entries;
}

std::vector<SortEntry> ByPoints(const std::vector<int>& source, std::int64_t direction) {
  std::vector<SortEntry> entries;
  for (const int musicIndex : source) {
    const auto* progress = DataManager::MusicInfo().GetMusicInfo(musicIndex);
    // A song without a record ranks with 0 points.
    const std::int64_t points = progress ? progress->Points() : 0;
    for (const auto& row : MusicInfoTableData()) {
      // Only the points take the direction, so songs with equal points run by rising stage number
      // either way.
      if (row.Index == musicIndex) entries.push_back(MakeEntry(direction * points, row));
    }
  }
  return entries;
}

}  // namespace

const std::vector<MusicInfoCSVData>& MusicInfoTableData() { return CSVDataManager::Instance().MUSICINFO; }

const MusicInfoCSVData* GetMusicInfoData(int musicIndex) {
  // Position 1 is the first row; 0 and anything past the last row give null.
  return RowAtPosition(MusicInfoTableData(), musicIndex);
}

int DefaultHighlightPlayCount() { return KeyValueInfoUtility::GetValue<int>("SPECIAL_HIGHLIGHT_COUNT"); }

int SecretBoxAdCount() { return KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT"); }

MusicRows SpecialMusicList() {
  return RowsWhere([](const auto& row) { return row.Use && row.StageType == StageType::Special; });
}

MusicRows GetMusicInfoListByLevel(int level) {
  return RowsWhere([level](const auto& row) { return row.Level == level; });
}

MusicRows GetNormalMusicInfoListByLevel(int level) {
  return RowsWhere([level](const auto& row) {
    return row.Level == level && row.Use && row.OptionType == MusicOptionType::Stage_Normal;
  });
}

bool IsLiked(int musicIndex) {
  const auto* progress = DataManager::MusicInfo().GetMusicInfo(musicIndex);
  return progress && progress->IsLike;
}

std::vector<int> LikedSongs() {
  std::vector<int> songs;
  for (const auto& progress : DataManager::MusicInfo().MusicInfoList) {
    if (progress.IsLike) songs.push_back(progress.MusicIndex);
  }
  return songs;
}

std::vector<int> Sort(const std::vector<int>& source, MusicSortType sortType) {
  constexpr int kAscending = 1;
  constexpr int kDescending = -1;
  std::vector<SortEntry> entries;
  switch (sortType) {
    case MusicSortType::StageNumberAsc: entries = ByStageNumber(source, kAscending); break;
    case MusicSortType::StageNumberDesc: entries = ByStageNumber(source, kDescending); break;
    case MusicSortType::PointAsc: entries = ByPoints(source, kAscending); break;
    case MusicSortType::PointDesc: entries = ByPoints(source, kDescending); break;
    // Any other sort type hands the source back as it came, with nothing dropped.
    default: return source;
  }
  std::ranges::stable_sort(entries, {}, &SortEntry::key);
  // Sized by the entries, which can be fewer than the source's indices.
  std::vector<int> sorted(entries.size());
  std::ranges::transform(entries, sorted.begin(), &SortEntry::musicIndex);
  return sorted;
}

// Gold equal to the price is enough, and songs with another unlock type are passed over.
bool CanUnlockSpecialMusicWithGold() {
  return std::ranges::any_of(SpecialMusicList(), [](const MusicInfoCSVData* row) {
    return row->UnlockType == MusicUnlockType::Gold &&
           !DataManager::SpecialMusicInfo().IsUnlock(row->Index) &&
           DataManager::PlayerInfo().Gold >= row->UnlockCount;
  });
}

}  // namespace MelvoUtility::MusicInfoUtility
