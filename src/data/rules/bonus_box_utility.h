#pragma once

#include <vector>

#include "data/tables/csv_records.h"

// Bonus boxes and their rewards, by their Index column. Null when there is no such row.
namespace MelvoUtility::BonusBoxUtility {

const std::vector<Melvo::BonusBoxCSVData>& BonusBoxTableData();
const std::vector<Melvo::BonusBoxRewardCSVData>& BonusBoxRewardTableData();

const Melvo::BonusBoxCSVData* GetBonusBox(int boxIndex);
const Melvo::BonusBoxRewardCSVData* GetRewardData(int rewardIndex);

}  // namespace MelvoUtility::BonusBoxUtility
