/*
 * Fills the game's table store with a few songs, levels, rewards and key values, in place of
 * loaded ones. Song and Thema build the longer rows, and SetKeyValue writes single settings, which
 * a test may also call afterwards to change one.
 */
#include "support/fixture_tables.h"

namespace testing_support {
namespace {

using namespace Melvo;

MusicInfoCSVData Song(int index, int level, MusicOptionType option, MusicUnlockType unlock = {},
                      int count = 0) {
  // Rests on the order of the enumerators: the options after Stage_Secret make a special song.
  const bool isSpecial = option > MusicOptionType::Stage_Secret;
  return {.Index = index,
          .Use = true,
          .StageType = isSpecial ? StageType::Special : StageType::Stage,
          .StageNum = index,
          .Level = level,
          .BpmStep = {120, 130, 140},
          .AddBpm = 10,
          ._titleKorean = fmt::format("노래 {}", index),
          ._artistKorean = "민요",
          ._titleEnglish = fmt::format("Song {}", index),
          ._artistEnglish = "Traditional",
          .MusicFileName = fmt::format("song{}", index),
          .ExpLimit = 500,
          .BonusTiles = 20,
          .BonusBoxList = {1},
          .OptionType = option,
          .UnlockType = unlock,
          .UnlockCount = count,
          .ThemaIndex = 1};
}

MusicThemaInfoCSVData Thema() {
  MusicThemaInfoCSVData thema{.Index = 1, .FileName = "fixture", ._gradientPos = {0, 30, 70, 100}};
  for (auto& step : thema._gradientColor) step.fill({74, 42, 30});
  return thema;
}

}  // namespace

CSVDataManager& InstallFixtureTables() {
  using enum MusicOptionType;
  auto& tables = CSVDataManager::Instance();
  // Each table is replaced whole, so a second call drops the rows a test has changed. The key
  // values are written one by one, and other keys stay as they were.
  tables.MUSICINFO = {Song(kFirstSong, 1, Stage_Normal), Song(kSecondSong, 2, Stage_Normal),
                      Song(kSecretSong, 2, Stage_Secret, MusicUnlockType::Star, 4),
                      Song(kGoldSong, 0, Special_Highlight_Active, MusicUnlockType::Gold, 300),
                      Song(kRubySong, 0, Special_Highlight_Inactive, MusicUnlockType::Ruby, 10)};
  tables.MUSICGROUPINFO = {{1, true, {kFirstSong, kSecondSong, kSecretSong}}};
  // Level, experience to leave it, a constant 10, then the AP and the gold: level 2 is left with
  // 200 experience for 2 AP and 20 gold.
  tables.PLAYERLEVELINFO = {{1, 100, 10, 1, 10}, {2, 200, 10, 2, 20}, {3, 300, 10, 3, 30}, {4, 0, 10, 4, 40}};
  tables.BONUSBOXINFO = {{1, BonusBoxType::Normal, {1, 2, 3}}};
  // A reward has either a fixed amount, in the third column, or a range, in the last two.
  tables.BONUSBOX_REWARDINFO = {{1, BonusBoxRewardType::Gold, 100, 0, 0},
                                {2, BonusBoxRewardType::Gold, 0, 10, 20},
                                {3, BonusBoxRewardType::Ruby, 1, 0, 0}};
  tables.MUSIC_THEMAINFO = {Thema()};
  SetKeyValue("FIRST_AP", 5);
  SetKeyValue("FIRST_GOLD", 500);
  SetKeyValue("FIRST_RUBY", 20);
  SetKeyValue("SECRET_BOX_AD_COUNT", 3);
  SetKeyValue("SPECIAL_HIGHLIGHT_COUNT", 3);
  SetKeyValue("BONUSBOX_MAX_COUNT", 3);
  SetKeyValue("INGAME_CONTINUE_GOLD", 100);
  // Comes last, so that whoever waits for LoadedDone finds the tables full.
  tables.SetLoadedDone();
  return tables;
}

void SetKeyValue(const std::string& key, int value) {
  // Adds the key or overwrites it. The value is kept as text, so 5 becomes "5".
  CSVDataManager::Instance().KEYVALUEINFO[key] = {key, std::to_string(value)};
}

}  // namespace testing_support
