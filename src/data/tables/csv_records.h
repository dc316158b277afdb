#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "audio/fx_sound.h"
#include "content/csv/csv_column.h"

// The rows of the design tables. Which column fills which member is in csv_columns.cpp.

namespace MelvoUtility {

enum class StageType { None = 0, Stage = 1, Special = 2 };

enum class MusicOptionType {
  None = 0,
  Stage_Normal = 1,
  Stage_Secret = 2,
  Special_Highlight_Inactive = 3,
  Special_Highlight_Active = 4,
};

// Stars and crowns of its group open a secret song; gold or ruby buys a special one.
enum class MusicUnlockType { None = 0, Star = 1, Crown = 2, Gold = 3, Ruby = 4 };

// How a later pass of the chart changes its lanes.
enum class NoteMirrorType { Note_Mirror_Shift = 0, Note_Mirror_Reverse = 1 };

}  // namespace MelvoUtility

namespace Melvo {

// A song.
struct MusicInfoCSVData {
  // The row's position, counted from 1.
  int Index = 0;
  bool Use = false;
  MelvoUtility::StageType StageType{};
  int StageNum = 0;
  // The player level that introduces the song.
  int Level = 0;
  // The tempo steps of a run, and what each further step adds.
  std::vector<float> BpmStep{};
  float AddBpm = 0;
  std::string _titleKorean{};
  std::string _artistKorean{};
  std::string _titleEnglish{};
  std::string _artistEnglish{};
  // Names the chart and the preview.
  std::string MusicFileName{};
  MelvoUtility::NoteMirrorType MirrorOption{};
  std::string PrevMusicBundleName{};
  InstrumentType instrumentType{};
  // The most experience that one run earns.
  int ExpLimit = 0;
  int BonusTiles = 0;
  // The boxes that a run gives out, in turn.
  std::vector<int> BonusBoxList{};
  MelvoUtility::MusicOptionType OptionType{};
  MelvoUtility::MusicUnlockType UnlockType{};
  int UnlockCount = 0;
  int ThemaIndex = 0;

  // In Korean for a Korean player, otherwise in English.
  const std::string& Title() const;
  const std::string& Artist() const;
  float StartBpm() const { return BpmStep.empty() ? 0 : BpmStep.front(); }

  static CSVColumns<MusicInfoCSVData> Columns();
};

// A group of the stage list.
struct MusicGroupCSVData {
  // The row's position, counted from 1.
  int Index = 0;
  bool Use = false;
  std::vector<int> MusicIndex{};

  static CSVColumns<MusicGroupCSVData> Columns();
};

struct PlayerLevelCSVData {
  int Level = 0;
  // 0 holds the player at this level.
  int NextLevelUpExp = 0;
  int MaxAp = 0;
  // Paid on rising from this level to the next.
  int RewardAp = 0;
  int RewardCoin = 0;

  static CSVColumns<PlayerLevelCSVData> Columns();
};

enum class BonusBoxType { Normal = 0 };

inline CSVEnumNames<BonusBoxType> CSVNames(BonusBoxType) { return {{"Normal", BonusBoxType::Normal}}; }

struct BonusBoxCSVData {
  int Index = 0;
  BonusBoxType BoxType{};
  std::vector<int> RewardList{};

  static CSVColumns<BonusBoxCSVData> Columns();
};

enum class BonusBoxRewardType { Ap = 0, Gold = 1, Ruby = 2 };

inline CSVEnumNames<BonusBoxRewardType> CSVNames(BonusBoxRewardType) {
  using enum BonusBoxRewardType;
  return {{"Ap", Ap}, {"Gold", Gold}, {"Ruby", Ruby}};
}

struct BonusBoxRewardCSVData {
  int Index = 0;
  BonusBoxRewardType RewardType{};
  // The amount if above 0. Otherwise it is drawn from Min to Max, both included.
  int Value = 0;
  int Min = 0;
  int Max = 0;

  static CSVColumns<BonusBoxRewardCSVData> Columns();
};

// The background of a song. Its gradient changes in three steps during a run.
struct MusicThemaInfoCSVData {
  struct ColorKey {
    // From 0 to 1.
    float time = 0;
    Color color;
  };

  struct StepColorInfo {
    std::vector<ColorKey> colorKeys;
  };

  static constexpr int kSteps = 3;
  static constexpr int kColorsPerStep = 4;

  int Index = 0;
  std::string BundleName{};
  std::string FileName{};
  // In percent.
  std::vector<float> _gradientPos{};
  // By step and key: red, green, blue and perhaps alpha, from 0 to 255.
  std::array<std::array<std::vector<int>, kColorsPerStep>, kSteps> _gradientColor{};

  // One key for each position. Those beyond the colour columns are transparent black.
  std::vector<StepColorInfo> StepColorInfos() const;
  // Opaque black for fewer than three numbers.
  static Color ConvertToColor(std::span<const int> data);

  static CSVColumns<MusicThemaInfoCSVData> Columns();
};

struct KeyValueInfoCSVData {
  std::string Key{};
  std::string Value{};

  static CSVColumns<KeyValueInfoCSVData> Columns();
};

// One text in every language that its table has a column for.
struct LanguageCSVData {
  std::string Key{};
  std::optional<std::string> Korean{};
  std::optional<std::string> English{};
  std::optional<std::string> Indonesia{};
  std::optional<std::string> ChineseSimplified{};
  std::optional<std::string> ChineseTraditional{};
  std::optional<std::string> Portuguese{};
  std::optional<std::string> Spanish{};
  std::optional<std::string> Arabic{};
  std::optional<std::string> Russian{};

  static CSVColumns<LanguageCSVData> Columns();
};

}  // namespace Melvo
