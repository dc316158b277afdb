#pragma once

#include <utility>
#include <vector>

#include "data/tables/csv_records.h"

namespace Melvo {

// The bonus boxes of one type from one run. Their rewards are drawn once, as they are added, so that what is
// shown is what is credited.
struct BonusBoxInfo {
  // Still waits to be opened.
  bool isActive = false;
  // An advertisement was watched for it.
  bool isAdReward = false;
  BonusBoxType boxType = BonusBoxType::Normal;
  std::vector<int> boxList{};
  // In the order in which each type first came up.
  std::vector<std::pair<BonusBoxRewardType, int>> totalRewardGroups{};

  // Null adds nothing.
  void AddBox(const BonusBoxCSVData* boxData);
  // As drawn, without the multiplier.
  int GetTotalReward(BonusBoxRewardType type) const;
  int RewardMultiplier() const { return isAdReward ? 2 : 1; }
};

}  // namespace Melvo
