#pragma once

#include <string>
#include <string_view>

#include "app/value/parse_utility.h"

// The constants of the key-value table.
namespace MelvoUtility::KeyValueInfoUtility {

// Null for an unknown key, and until all tables are loaded.
const std::string* FindText(std::string_view key);

// T's default where FindText finds nothing. A malformed number throws.
template <class T = int>
T GetValue(std::string_view key) {
  const std::string* text = FindText(key);
  return text ? ParseUtility::GetValue<T>(*text) : T();
}

// The price in gold of a run's next continue, after `continueCount` were used.
int ContinueNeedGold(int continueCount);

}  // namespace MelvoUtility::KeyValueInfoUtility

namespace MelvoUtility::ConstantUtility {

inline int GoldMax() { return KeyValueInfoUtility::GetValue("GOLD_MAX"); }
inline int MedalMax() { return KeyValueInfoUtility::GetValue("MEDAL_MAX"); }

}  // namespace MelvoUtility::ConstantUtility
