/*
 * Fills the design tables from CSV files: the built-in texts on their own, or all the tables of
 * the bundle in one pass. Each load replaces its table whole, and LoadCSVData reports them as
 * loaded after the last one.
 */
#include "data/tables/csv_data_manager.h"

#include "content/csv/csv_utility.h"

namespace Melvo {
namespace {

CSVSource BuiltIn(std::string_view fileName) {
  // The folder has no slash at its end, so the file names bring their own: CSVData and
  // /MusicInfo.csv give CSVData/MusicInfo.csv.
  const std::string folder(CSVDataManager::CSV_BUNDLE_PATH);
  return {.path = folder + std::string(fileName), .bundleName = folder, .resource = true};
}

CSVSource Bundled(std::string_view fileName) {
  CSVSource source = BuiltIn(fileName);
  source.isBundle = true;
  return source;
}

template <class Row>
void Load(std::vector<Row>& table, const CSVSource& source) {
  table = std::move(*CSVUtility::LoadList<Row>(source));
}

template <class Row>
void Load(CSVDictionary<std::string, Row>& table, const CSVSource& source) {
  table = std::move(*CSVUtility::LoadDictionary<std::string, Row>(source));
}

}  // namespace

CSVDataManager& CSVDataManager::Instance() { return Service<CSVDataManager>(); }

void CSVDataManager::DefaultLoadCSVData() { Load(DEFAULT_LANGUAGE, BuiltIn("/Language")); }

void CSVDataManager::LoadCSVData() {
  // Lowered first, so that a load that throws leaves LoadedDone false, though the tables before it
  // already hold their new rows.
  _resourceLoadedDone = false;
  Load(LANGUAGE, Bundled("/Language.csv"));
  Load(KEYVALUEINFO, Bundled("/KeyValueInfo.csv"));
  Load(MUSICINFO, Bundled("/MusicInfo.csv"));
  Load(PLAYERLEVELINFO, Bundled("/PlayerLevel.csv"));
  Load(MUSICGROUPINFO, Bundled("/MusicGroup.csv"));
  Load(BONUSBOXINFO, Bundled("/BonusBox.csv"));
  Load(BONUSBOX_REWARDINFO, Bundled("/BonusBoxReward.csv"));
  Load(MUSIC_THEMAINFO, Bundled("/MusicThemaInfo.csv"));
  SetLoadedDone();
}

}  // namespace Melvo
