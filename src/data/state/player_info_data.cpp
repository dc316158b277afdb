#include "data/state/player_info_data.h"

#include "data/rules/player_level_utility.h"

namespace Melvo::GameData {

void PlayerInfoData::SetLevel(int level) {
  Level = level;
  MaxExp = PlayerLevelUtility::GetNextExp(level);
}

}  // namespace Melvo::GameData
