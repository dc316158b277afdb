#pragma once

#include <vector>

#include "data/tables/csv_records.h"

// Questions about player levels. A level without a row answers 0.
namespace MelvoUtility::PlayerLevelUtility {

struct LevelAndExp {
  int level = 0;
  int exp = 0;

  bool operator==(const LevelAndExp&) const = default;
};

const std::vector<Melvo::PlayerLevelCSVData>& PlayerLevelTableData();

// The experience needed to leave the level, and what leaving it pays.
int GetNextExp(int curLevel);
int GetRewardAp(int level);
int GetRewardCoin(int level);
int GetMaxAp(int curLevel);

// The level of the table's last row.
int GetMaxLV();
bool IsMaxLevel(int level);

// Where gained experience leads. What is left over at the top level, or at a level with no way up, is lost.
LevelAndExp AddExp(int curLevel, int curExp, int addExp);

}  // namespace MelvoUtility::PlayerLevelUtility
