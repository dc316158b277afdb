/*
 * Adds up box rewards by type in a short list that is searched from the front, so a later lookup
 * only reads and never draws.
 */
#include "data/bus/bonus_box_info.h"

#include <algorithm>

#include "data/rules/bonus_box_utility.h"

namespace Melvo {
namespace {

using RewardTotal = std::pair<BonusBoxRewardType, int>;

int DrawAmount(const BonusBoxRewardCSVData& reward) {
  // A positive Value is taken as it stands: a row with Value 5 adds 5, whatever its Min and Max
  // say.
  return reward.Value > 0 ? reward.Value : Random().Range(reward.Min, reward.Max + 1);
}

}  // namespace

void BonusBoxInfo::AddBox(const BonusBoxCSVData* boxData) {
  if (!boxData) return;
  boxList.push_back(boxData->Index);
  for (const int rewardIndex : boxData->RewardList) {
    const auto* reward = BonusBoxUtility::GetRewardData(rewardIndex);
    if (!reward) continue;
    auto total = std::ranges::find(totalRewardGroups, reward->RewardType, &RewardTotal::first);
    // Inserting may move the list's storage, so the iterator that emplace returns replaces the old
    // one before the amount is added.
    if (total == totalRewardGroups.end()) total = totalRewardGroups.emplace(total, reward->RewardType, 0);
    total->second += DrawAmount(*reward);
  }
}

int BonusBoxInfo::GetTotalReward(BonusBoxRewardType type) const {
  const auto total = std::ranges::find(totalRewardGroups, type, &RewardTotal::first);
  return total == totalRewardGroups.end() ? 0 : total->second;
}

}  // namespace Melvo
