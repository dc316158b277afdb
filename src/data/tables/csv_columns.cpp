/*
 * Ties the column names of the design tables to the row members that they fill. Each Columns
 * function builds its list anew on every call. A member can be renamed without touching the
 * tables, but a changed string no longer matches its column. The lists are written out in full
 * except for that of the themes, which a loop extends with the colour columns.
 */
#include "data/tables/csv_records.h"

// The column names are part of the tables' file format.
namespace Melvo {

CSVColumns<MusicInfoCSVData> MusicInfoCSVData::Columns() {
  using Row = MusicInfoCSVData;
  // Some names differ from their members: ZirizeType fills instrumentType, Thema fills ThemaIndex,
  // and the title and artist columns fill the underscored members that Title and Artist choose
  // from.
  return {
      {"Index", &Row::Index},
      {"Use", &Row::Use},
      {"StageType", &Row::StageType},
      {"StageNum", &Row::StageNum},
      {"Level", &Row::Level},
      {"BpmStep", &Row::BpmStep},
      {"AddBpm", &Row::AddBpm},
      {"TitleKorean", &Row::_titleKorean},
      {"ArtistKorean", &Row::_artistKorean},
      {"TitleEnglish", &Row::_titleEnglish},
      {"ArtistEnglish", &Row::_artistEnglish},
      {"MusicFileName", &Row::MusicFileName},
      {"MirrorOption", &Row::MirrorOption},
      {"PrevMusicBundleName", &Row::PrevMusicBundleName},
      {"ZirizeType", &Row::instrumentType},
      {"ExpLimit", &Row::ExpLimit},
      {"BonusTiles", &Row::BonusTiles},
      {"BonusBoxList", &Row::BonusBoxList},
      {"OptionType", &Row::OptionType},
      {"UnlockType", &Row::UnlockType},
      {"UnlockCount", &Row::UnlockCount},
      {"Thema", &Row::ThemaIndex},
  };
}

CSVColumns<MusicGroupCSVData> MusicGroupCSVData::Columns() {
  using Row = MusicGroupCSVData;
  return {{"Index", &Row::Index}, {"Use", &Row::Use}, {"MusicIndex", &Row::MusicIndex}};
}

CSVColumns<PlayerLevelCSVData> PlayerLevelCSVData::Columns() {
  using Row = PlayerLevelCSVData;
  return {
      {"Level", &Row::Level},       {"NextLevelUpExp", &Row::NextLevelUpExp}, {"MaxAp", &Row::MaxAp},
      {"RewardAp", &Row::RewardAp}, {"RewardCoin", &Row::RewardCoin},
  };
}

CSVColumns<BonusBoxCSVData> BonusBoxCSVData::Columns() {
  using Row = BonusBoxCSVData;
  // Type and BonusBoxRewardList fill BoxType and RewardList.
  return {{"Index", &Row::Index}, {"Type", &Row::BoxType}, {"BonusBoxRewardList", &Row::RewardList}};
}

CSVColumns<BonusBoxRewardCSVData> BonusBoxRewardCSVData::Columns() {
  using Row = BonusBoxRewardCSVData;
  return {
      {"Index", &Row::Index}, {"RewardType", &Row::RewardType}, {"Value", &Row::Value}, {"Min", &Row::Min},
      {"Max", &Row::Max},
  };
}

CSVColumns<MusicThemaInfoCSVData> MusicThemaInfoCSVData::Columns() {
  using Row = MusicThemaInfoCSVData;
  // Gradient holds the positions that all three steps share, while the colours of each step have
  // columns of their own.
  CSVColumns<Row> columns = {
      {"Index", &Row::Index},
      {"BundleName", &Row::BundleName},
      {"FileName", &Row::FileName},
      {"Gradient", &Row::_gradientPos},
  };
  for (int step = 0; step < kSteps; ++step) {
    for (int key = 0; key < kColorsPerStep; ++key) {
      // Names count from 1 and the array from 0: step 2 and key 0 give GradientColor3_1, and the
      // loops add twelve columns in all. The lambda takes both numbers by value, as it is called
      // after the loops have ended, and returns a reference, so that a value assigned through it
      // lands in the row.
      columns.emplace_back(
          fmt::format("GradientColor{}_{}", step + 1, key + 1),
          [ step, key ](Row & row) -> auto& { return row._gradientColor[step][key]; });
    }
  }
  return columns;
}

CSVColumns<KeyValueInfoCSVData> KeyValueInfoCSVData::Columns() {
  using Row = KeyValueInfoCSVData;
  // The primary key marks the column that identifies a row: CSVDataManager holds this table in a
  // dictionary with string keys, not in a list.
  return {{"Key", &Row::Key, {.primaryKey = true}}, {"Value", &Row::Value}};
}

CSVColumns<LanguageCSVData> LanguageCSVData::Columns() {
  using Row = LanguageCSVData;
  // The texts are optional strings, so a row can lack a language, which is different from having
  // an empty text.
  return {
      {"Key", &Row::Key, {.primaryKey = true}},
      {"Korean", &Row::Korean},
      {"English", &Row::English},
      {"Indonesia", &Row::Indonesia},
      {"ChineseSimplified", &Row::ChineseSimplified},
      {"ChineseTraditional", &Row::ChineseTraditional},
      {"Portuguese", &Row::Portuguese},
      {"Spanish", &Row::Spanish},
      {"Arabic", &Row::Arabic},
      {"Russian", &Row::Russian},
  };
}

}  // namespace Melvo
