/*
 * Loads the design tables and checks that their rows fit together. The constructor reads all
 * tables first, then checks the numbering, then the references between tables, then each song in
 * use. This order matters, because later checks dereference what earlier ones have proved to
 * exist. A fault throws at once, so one run reports one fault.
 */
#include "content_tool/songs/design_tables.h"

#include <array>

namespace content_tool {
namespace {

using Melvo::MusicGroupCSVData;
using Melvo::MusicInfoCSVData;
using MelvoUtility::MusicOptionType;
using MelvoUtility::MusicUnlockType;
using MelvoUtility::StageType;

constexpr int kStarsOrCrownsPerSong = 3;

// A missing constant would read as 0 without a word.
constexpr std::array kConstantKeys{"FIRST_AP",
                                   "FIRST_GOLD",
                                   "FIRST_RUBY",
                                   "SECRET_BOX_AD_COUNT",
                                   "SPECIAL_HIGHLIGHT_COUNT",
                                   "BONUSBOX_MAX_COUNT",
                                   "INGAME_CONTINUE_GOLD"};

// The member pointer lets one check serve Index and Level alike. Numbers start at 1, without gaps
// or repeats: for 1, 2, 4 the third row is refused, with 3 as the number it must have.
template <class Row>
void CheckNumbering(const DesignTable<Row>& table, int Row::*number) {
  for (int position = 1; const Row& row : table.Rows()) {
    table.Require(row, row.*number == position, "the rows are numbered in order, so this must be {}",
                  position);
    ++position;
  }
}

// The first group in use that lists the song, or null. A group that is not in use does not count,
// even if it lists the song.
const MusicGroupCSVData* GroupOf(const DesignTables& tables, const MusicInfoCSVData& song) {
  for (const MusicGroupCSVData& group : tables.groups.Rows()) {
    if (group.Use && std::ranges::count(group.MusicIndex, song.Index) > 0) return &group;
  }
  return nullptr;
}

void CheckStageSong(const DesignTables& tables, const MusicInfoCSVData& song) {
  const auto& songs = tables.songs;
  const MusicGroupCSVData* group = GroupOf(tables, song);
  songs.Require(song, group, "the song is in no group");
  songs.Require(song, song.Level == group->Index, "its group opens at level {0}, so Level must be {0}",
                group->Index);
  if (song.OptionType != MusicOptionType::Stage_Secret) return;

  // Find is not checked for null here because CheckGroups has already made sure that each listed
  // song exists. Secret songs and songs out of use add nothing to the limit: a group with 4 other
  // songs yields 4 * 3 = 12, so an UnlockCount of 12 passes and 13 is refused.
  const auto countingSongs = std::ranges::count_if(group->MusicIndex, [&](int index) {
    return songs.Find(index)->Use && songs.Find(index)->OptionType != MusicOptionType::Stage_Secret;
  });
  const bool byProgress =
      song.UnlockType == MusicUnlockType::Star || song.UnlockType == MusicUnlockType::Crown;
  songs.Require(song, byProgress && song.UnlockCount <= countingSongs * kStarsOrCrownsPerSong,
                "its group cannot earn what opens this secret song");
}

void CheckSpecialSong(const DesignTables& tables, const MusicInfoCSVData& song) {
  const bool forSale = song.UnlockType == MusicUnlockType::Gold || song.UnlockType == MusicUnlockType::Ruby;
  tables.songs.Require(song, forSale, "a special song must cost gold or ruby");
  tables.songs.Require(song, !song.PrevMusicBundleName.empty(), "a special song needs a preview bundle");
}

void CheckSong(const DesignTables& tables, const MusicInfoCSVData& song) {
  const auto& songs = tables.songs;
  for (const auto* text :
       {&song._titleKorean, &song._artistKorean, &song._titleEnglish, &song._artistEnglish}) {
    songs.Require(song, !text->empty(), "a title or an artist is missing");
  }
  songs.Require(song, song.StartBpm() > 0, "the song has no tempo");
  songs.Require(song, tables.themes.Find(song.ThemaIndex), "there is no theme {}", song.ThemaIndex);
  songs.Require(song, song.BonusTiles > 0 && !song.BonusBoxList.empty(),
                "the song needs bonus tiles and boxes");
  for (const int box : song.BonusBoxList)
    songs.Require(song, tables.boxes.Find(box), "there is no box {}", box);

  // Every stage type other than Special takes the stage rules, and so needs a group.
  if (song.StageType == StageType::Special) {
    CheckSpecialSong(tables, song);
  } else {
    CheckStageSong(tables, song);
  }
}

void CheckGroups(const DesignTables& tables) {
  for (const MusicGroupCSVData& group : tables.groups.Rows()) {
    // Levels are known to be numbered in order by now, so the last row holds the highest one.
    // Groups out of use are checked too.
    tables.groups.Require(group, group.Index <= tables.levels.Rows().back().Level,
                          "no level opens this group");
    for (const int song : group.MusicIndex) {
      tables.groups.Require(group, tables.songs.Find(song), "there is no song {}", song);
    }
  }
}

void CheckBoxes(const DesignTables& tables) {
  for (const auto& box : tables.boxes.Rows()) {
    for (const int reward : box.RewardList) {
      tables.boxes.Require(box, tables.rewards.Find(reward), "there is no reward {}", reward);
    }
  }
  for (const auto& reward : tables.rewards.Rows()) {
    // A positive Value is enough by itself. Without one, Min 5 with Max 5 passes, but Min 0 with
    // Max 10 does not.
    tables.rewards.Require(reward, reward.Value > 0 || (reward.Min > 0 && reward.Min <= reward.Max),
                           "the reward needs a Value, or a range from Min to Max");
  }
}

void CheckConstants(const DesignTable<Melvo::KeyValueInfoCSVData>& constants) {
  for (const std::string_view key : kConstantKeys) {
    // Counting finds a key that appears twice as well as one that is missing. The fault names no
    // line, as a missing row has none.
    if (std::ranges::count(constants.Rows(), key, &Melvo::KeyValueInfoCSVData::Key) != 1) {
      throw PackError(constants.File(), fmt::format("{} must have one row", key));
    }
  }
}

}  // namespace

DesignTables::DesignTables(const std::filesystem::path& folder)
    : songs(folder / "MusicInfo.csv"),
      groups(folder / "MusicGroup.csv"),
      themes(folder / "MusicThemaInfo.csv"),
      levels(folder / "PlayerLevel.csv"),
      boxes(folder / "BonusBox.csv"),
      rewards(folder / "BonusBoxReward.csv"),
      constants(folder / "KeyValueInfo.csv") {
  CheckNumbering(songs, &MusicInfoCSVData::Index);
  CheckNumbering(groups, &MusicGroupCSVData::Index);
  CheckNumbering(levels, &Melvo::PlayerLevelCSVData::Level);
  CheckGroups(*this);
  CheckBoxes(*this);
  CheckConstants(constants);
  for (const MusicInfoCSVData& song : songs.Rows()) {
    // Songs out of use may be incomplete, but they still need the right number, since the
    // numbering covers all rows.
    if (song.Use) CheckSong(*this, song);
  }
}

}  // namespace content_tool
