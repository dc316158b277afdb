#include "data/state/player_info_data.h"

#include <algorithm>

#include "data/rules/player_level_utility.h"

namespace Melvo::GameData {

void PlayerInfoData::SetLevel(int level) {
  Level = level;
  MaxExp = PlayerLevelUtility::GetNextExp(level);
}

void PlayerInfoData::BringIntoRange() {
  // Levels count from 1, even without a table.
  SetLevel(std::clamp(Level, 1, std::max(PlayerLevelUtility::GetMaxLV(), 1)));
  // The top level, and a level with no way up, hold no experience; any other ends one short of the next.
  const bool holdsExp = !PlayerLevelUtility::IsMaxLevel(Level) && MaxExp > 0;
  Exp = holdsExp ? std::clamp(Exp, 0, MaxExp - 1) : 0;
  for (int* purse : {&Ap, &Gold, &Ruby}) *purse = std::max(*purse, 0);
}

}  // namespace Melvo::GameData
