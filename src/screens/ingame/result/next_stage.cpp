/*
 * Picks the song that follows the current one. ListOf rebuilds the list that the lobby's selected
 * tab and menu stand for, and GetNextStageMusicIndex sorts it by stage number and steps one place
 * on.
 */
#include "screens/ingame/result/next_stage.h"

#include "app/global_value_utility.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"

namespace Melvo {
namespace {

// A group may name a song of another kind, which is no stage.
std::vector<int> OpenStages() {
  std::vector<int> songs = MusicGroupInfoUtility::OpenSongsOfGroups(1, DataManager::PlayerInfo().Level);
  std::erase_if(songs, [](int musicIndex) {
    const MusicOptionType type = MusicInfoUtility::GetMusicInfoData(musicIndex)->OptionType;
    return type != MusicOptionType::Stage_Normal && type != MusicOptionType::Stage_Secret;
  });
  return songs;
}

std::vector<int> BoughtSongs() {
  std::vector<int> songs;
  for (const auto& record : DataManager::SpecialMusicInfo().UnLockSpecialMusicInfoList()) {
    songs.push_back(record.MusicIndex);
  }
  return songs;
}

std::vector<int> ListOf(const MusicInfoCSVData& song) {
  const GlobalValueUtility& chosen = GlobalValueUtility::Instance();
  const TabMenuType tab = chosen.gSelectedLobyTabMenu;
  // The home menu counts as choosing from the stages, whichever tab is selected.
  const bool fromStages = tab == TabMenuType::Stage || chosen.gSelectedBottomMenu == BottomMenuType::BM_Home;
  if (fromStages && song.StageType == StageType::Stage) return OpenStages();
  if (tab == TabMenuType::Like) return MusicInfoUtility::LikedSongs();
  if (tab == TabMenuType::Special && song.StageType == StageType::Special) return BoughtSongs();
  // A song that matches none of these cases has no list, which ends as kNoNextStage.
  return {};
}

}  // namespace

int GetNextStageMusicIndex(const MusicInfoCSVData& current) {
  const std::vector<int> songs = MusicInfoUtility::Sort(ListOf(current), MusicSortType::StageNumberAsc);
  if (songs.size() < 2) return kNoNextStage;
  auto place = std::ranges::find(songs, current.Index);
  // For songs 4, 9 and 12, 9 leads to 12 and 12 wraps to 4. A song not in the list, such as one
  // since unliked, also gives 4; testing for that first keeps the iterator from advancing past the
  // end.
  return place == songs.end() || ++place == songs.end() ? songs.front() : *place;
}

}  // namespace Melvo
