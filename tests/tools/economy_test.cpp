/*
 * Plays through the game's progression with the real tables and charts, to measure how many runs
 * each reward takes. Play turns one song into a result and opened boxes through PlayDataManager,
 * RunsToNextLevel repeats that until the level changes, and the tests read the progress back from
 * DataManager. The state lives in singletons, which the fixture fills with the tables before it
 * loads the player's data.
 */
#include "data/bus/play_data_manager.h"
#include "data/rules/bonus_box_utility.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "tools/packed_songs.h"

namespace content_tool {
namespace {

using namespace Melvo;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// A new player on the game's own tables, whose runs go through the real commands.
class Economy : public PackedSongs {
 protected:
  Economy() {
    engine::Service<engine::FileReplacer>().sync = false;
    CSVDataManager& store = CSVDataManager::Instance();
    store.MUSICINFO = tables.songs.Rows();
    store.MUSICGROUPINFO = tables.groups.Rows();
    store.PLAYERLEVELINFO = tables.levels.Rows();
    store.BONUSBOXINFO = tables.boxes.Rows();
    store.BONUSBOX_REWARDINFO = tables.rewards.Rows();
    for (const auto& constant : tables.constants.Rows()) store.KEYVALUEINFO[constant.Key] = constant;
    store.SetLoadedDone();
    OffLineDataManager::Instance().LoadGameData();
  }

  // One pass earns three stars. A second earns two crowns, and has two boxes or a little more on average.
  void Play(const MusicInfoCSVData& song, int passes) {
    // Each sound group is worth a point and a long note two more: a hold with three groups gives
    // 5, a tap with one gives 1.
    int points = 0;
    for (const auto& note : ChartOf(song).ZirizeNoteList) {
      points += note.GetSoundGroupCount() + (note.NoteType == NoteType::Long ? 2 : 0);
    }
    IngamePlayData& ingame = PlayDataManager::Instance().Ingame();
    // One pass gives the plain points and no crown; two passes give twice the points and 2 crowns.
    ingame.InGameResult(
        {.musicIndex = song.Index, .score = points * passes, .getStar = 3, .getCrown = 2 * (passes - 1)});

    BonusBoxInfo boxes;
    // The index wraps round the song's box list, so a list shorter than the number of boxes is
    // used again. With one pass no box is added, and an empty set is opened.
    for (int i = 0; i < 2 * (passes - 1); ++i) {
      boxes.AddBox(BonusBoxUtility::GetBonusBox(song.BonusBoxList[i % song.BonusBoxList.size()]));
    }
    ingame.InGameBonusBoxOpen(&boxes);
  }

  // Plays the newest songs in turn, and answers how many runs the next level took.
  int RunsToNextLevel(int passes) {
    const int level = DataManager::PlayerInfo().Level;
    // The list is that of the level at the start; the loop ends as soon as the level is another.
    const auto newest = MusicInfoUtility::GetNormalMusicInfoListByLevel(level);
    int runs = 0;
    // The limit keeps a level that never comes from looping for ever. The answer is then 100,
    // which the callers' checks on the range can refuse.
    for (; DataManager::PlayerInfo().Level == level && runs < 100; ++runs)
      Play(*newest.at(runs % newest.size()), passes);
    return runs;
  }

  static bool AtTopLevel() { return PlayerLevelUtility::IsMaxLevel(DataManager::PlayerInfo().Level); }
};

// The assertion in the loop leaves the test at the first level outside 3 to 7 runs, so the loop
// ends even when the top level cannot be reached.
TEST_F(Economy, TheTutorialEarnsLevel2AndEachLaterLevelTakesAFewRuns) {
  ASSERT_EQ(RunsToNextLevel(1), 1);
  ASSERT_EQ(DataManager::PlayerInfo().Level, 2);
  while (!AtTopLevel()) ASSERT_THAT(RunsToNextLevel(1), AllOf(Ge(3), Le(7)));
}

TEST_F(Economy, PlayAloneEarnsEverySecretAndSpecialSong) {
  int runs = 0;
  for (const auto& group : tables.groups.Rows()) {
    // A group's index is also the level that its songs are asked for by, so the player must have
    // come that far before they are played.
    ASSERT_GE(DataManager::PlayerInfo().Level, group.Index);
    // The last song of a group is its secret one.
    const int secret = group.MusicIndex.back();
    EXPECT_FALSE(MusicGroupInfoUtility::IsOpenGroupSecretMusic(group.Index, secret));
    for (const auto* song : MusicInfoUtility::GetNormalMusicInfoListByLevel(group.Index)) {
      Play(*song, 2);
      ++runs;
    }
    EXPECT_TRUE(MusicGroupInfoUtility::IsOpenGroupSecretMusic(group.Index, secret));
    // The group's own songs may already have raised the level. Only a player still on it plays on,
    // and at the top there is no next level to reach.
    if (!AtTopLevel() && DataManager::PlayerInfo().Level == group.Index) runs += RunsToNextLevel(2);
  }

  const auto& favourite =
      *MusicInfoUtility::GetNormalMusicInfoListByLevel(DataManager::PlayerInfo().Level).front();
  for (const auto* special : MusicInfoUtility::SpecialMusicList()) {
    for (; !DataManager::SpecialMusicInfo().IsUnlock(special->Index); ++runs) {
      // The count goes on from the loop over the groups, so 60 bounds the whole game and not one
      // song.
      ASSERT_LT(runs, 60) << special->MusicFileName;
      Play(favourite, 2);
      // The unlock is tried after each run, and the loop's condition tells whether it worked.
      PlayDataManager::Instance().Lobby().UnlockSpecialMusic(special->Index);
    }
  }
  EXPECT_GT(runs, 25);
  RecordProperty("runs", runs);
}

}  // namespace
}  // namespace content_tool
