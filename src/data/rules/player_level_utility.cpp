/*
 * Reads the numbers of a level from its table row, and carries gained experience up through the
 * levels. AddExp leans on the lookups' answer of 0 for a level without a row.
 */
#include "data/rules/player_level_utility.h"

#include "data/rules/row_lookup.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::PlayerLevelUtility {
namespace {

int ValueAtLevel(int level, int PlayerLevelCSVData::*column) {
  const auto* row = FirstRowWith(PlayerLevelTableData(), &PlayerLevelCSVData::Level, level);
  return row ? row->*column : 0;
}

}  // namespace

const std::vector<PlayerLevelCSVData>& PlayerLevelTableData() {
  return CSVDataManager::Instance().PLAYERLEVELINFO;
}

int GetNextExp(int curLevel) { return ValueAtLevel(curLevel, &PlayerLevelCSVData::NextLevelUpExp); }

int GetRewardAp(int level) { return ValueAtLevel(level, &PlayerLevelCSVData::RewardAp); }

int GetRewardCoin(int level) { return ValueAtLevel(level, &PlayerLevelCSVData::RewardCoin); }

int GetMaxAp(int curLevel) { return ValueAtLevel(curLevel, &PlayerLevelCSVData::MaxAp); }

// Takes the last row as the top, so the table must be in rising order of level.
int GetMaxLV() { return PlayerLevelTableData().empty() ? 0 : PlayerLevelTableData().back().Level; }

// Without the test for 0, an empty table would make level 0 the top.
bool IsMaxLevel(int level) { return level != 0 && level == GetMaxLV(); }

LevelAndExp AddExp(int curLevel, int curExp, int addExp) {
  const int maxLevel = GetMaxLV();
  // The sum of two ints can overflow an int.
  std::int64_t exp = std::int64_t{curExp} + addExp;
  for (int level = curLevel; level < maxLevel; ++level) {
    const int needed = GetNextExp(level);
    // Going on would grant levels for nothing.
    if (needed == 0) return {level, 0};
    if (exp < needed) return {level, static_cast<int>(exp)};
    // If levels 1 and 2 need 100 and 150, level 1 with 80 and a gain of 200 goes 280, 180, 30 and
    // ends at level 3.
    exp -= needed;
  }
  return {maxLevel, 0};
}

}  // namespace MelvoUtility::PlayerLevelUtility
