/*
 * Reads constants by key from the loaded table and derives the continue price from one of them.
 */
#include "data/rules/key_value_info_utility.h"

#include "data/tables/csv_data_manager.h"

namespace MelvoUtility::KeyValueInfoUtility {

const std::string* FindText(std::string_view key) {
  const auto& tables = CSVDataManager::Instance();
  if (!tables.LoadedDone()) return nullptr;
  const auto row = tables.KEYVALUEINFO.find(key);
  return row == tables.KEYVALUEINFO.end() ? nullptr : &row->second.Value;
}

// With 100 in the table, the continues cost 100, 200, then 300.
int ContinueNeedGold(int continueCount) { return GetValue("INGAME_CONTINUE_GOLD") * (continueCount + 1); }

}  // namespace MelvoUtility::KeyValueInfoUtility
