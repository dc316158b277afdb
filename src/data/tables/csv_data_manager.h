#pragma once

#include <string_view>
#include <vector>

#include "data/tables/csv_records.h"

namespace Melvo {

// The design tables: each empty until it is loaded, and only read from then on.
class CSVDataManager {
 public:
  // The name of the tables' bundle, and their folder.
  static constexpr std::string_view CSV_BUNDLE_PATH = "CSVData";

  static CSVDataManager& Instance();

  // The built-in texts, for the screens before the download.
  void DefaultLoadCSVData();
  // The tables of the bundle. A missing one becomes empty. A broken one throws, and stops the load there.
  void LoadCSVData();

  bool LoadedDone() const { return _resourceLoadedDone; }
  // For whoever fills the tables in another way.
  void SetLoadedDone() { _resourceLoadedDone = true; }

  CSVDictionary<std::string, LanguageCSVData> DEFAULT_LANGUAGE;
  CSVDictionary<std::string, LanguageCSVData> LANGUAGE;
  CSVDictionary<std::string, KeyValueInfoCSVData> KEYVALUEINFO;
  std::vector<MusicInfoCSVData> MUSICINFO;
  std::vector<PlayerLevelCSVData> PLAYERLEVELINFO;
  std::vector<MusicGroupCSVData> MUSICGROUPINFO;
  std::vector<BonusBoxCSVData> BONUSBOXINFO;
  std::vector<BonusBoxRewardCSVData> BONUSBOX_REWARDINFO;
  std::vector<MusicThemaInfoCSVData> MUSIC_THEMAINFO;

 private:
  bool _resourceLoadedDone = false;
};

}  // namespace Melvo
