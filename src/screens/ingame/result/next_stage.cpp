#include "screens/ingame/result/next_stage.h"

#include "app/global_value_utility.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"

namespace Melvo {
namespace {

bool IsOpenStage(int groupIndex, int musicIndex) {
  const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song || !song->Use) return false;
  return song->OptionType == MusicOptionType::Stage_Normal ||
         (song->OptionType == MusicOptionType::Stage_Secret &&
          MusicGroupInfoUtility::IsOpenGroupSecretMusic(groupIndex, musicIndex));
}

std::vector<int> OpenStages() {
  std::vector<int> songs;
  for (const MusicGroupCSVData& group : MusicGroupInfoUtility::MusicGroupInfoTableData()) {
    if (!group.Use || group.Index > DataManager::PlayerInfo().Level) continue;
    for (const int musicIndex : group.MusicIndex) {
      if (IsOpenStage(group.Index, musicIndex)) songs.push_back(musicIndex);
    }
  }
  return songs;
}

std::vector<int> LikedSongs() {
  std::vector<int> songs;
  for (const auto& record : DataManager::MusicInfo().MusicInfoList) {
    if (record.IsLike) songs.push_back(record.MusicIndex);
  }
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
  const bool fromStages = tab == TabMenuType::Stage || chosen.gSelectedBottomMenu == BottomMenuType::BM_Home;
  if (fromStages && song.StageType == StageType::Stage) return OpenStages();
  if (tab == TabMenuType::Like) return LikedSongs();
  if (tab == TabMenuType::Special && song.StageType == StageType::Special) return BoughtSongs();
  return {};
}

}  // namespace

int GetNextStageMusicIndex(const MusicInfoCSVData& current) {
  const std::vector<int> songs = MusicInfoUtility::Sort(ListOf(current), MusicSortType::StageNumberAsc);
  if (songs.size() < 2) return kNoNextStage;
  auto place = std::ranges::find(songs, current.Index);
  return place == songs.end() || ++place == songs.end() ? songs.front() : *place;
}

}  // namespace Melvo
