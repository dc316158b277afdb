/*
 * Finds bonus boxes and their rewards in the loaded tables, for callers that hold only the number
 * of a row.
 */
#include "data/rules/bonus_box_utility.h"

#include "data/rules/row_lookup.h"
#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::BonusBoxUtility {

const std::vector<BonusBoxCSVData>& BonusBoxTableData() { return CSVDataManager::Instance().BONUSBOXINFO; }

const std::vector<BonusBoxRewardCSVData>& BonusBoxRewardTableData() {
  return CSVDataManager::Instance().BONUSBOX_REWARDINFO;
}

const BonusBoxCSVData* GetBonusBox(int boxIndex) {
  // Matches the Index column and not the row's position, so rows can be reordered without breaking
  // the references to them.
  return FirstRowWith(BonusBoxTableData(), &BonusBoxCSVData::Index, boxIndex);
}

const BonusBoxRewardCSVData* GetRewardData(int rewardIndex) {
  return FirstRowWith(BonusBoxRewardTableData(), &BonusBoxRewardCSVData::Index, rewardIndex);
}

}  // namespace MelvoUtility::BonusBoxUtility
