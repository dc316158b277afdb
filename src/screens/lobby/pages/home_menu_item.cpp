/*
 * Picks the song that the home page offers and shows it beside the animated guitarist. The choice
 * is made anew on every load of the page, and the play button starts whichever song was picked
 * last.
 */
#include "screens/lobby/pages/home_menu_item.h"

#include "app/value/list_extension.h"
#include "data/rules/music_group_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "fx/skeletal_anim_utility.h"
#include "screens/common/start_song.h"

namespace Melvo {

int HomeMenuItem::GetDefaultMusicIndex() {
  using MusicGroupInfoUtility::OpenSongsOfGroups;
  const int level = DataManager::PlayerInfo().Level;
  std::vector<int> songs = MusicInfoUtility::Sort(OpenSongsOfGroups(1, level), MusicSortType::PointAsc);
  if (!songs.empty()) {
    const auto* progress = DataManager::MusicInfo().GetMusicInfo(songs.front());
    // The list is sorted by points in ascending order, so only its first song needs checking. A
    // song without a record has not been played and qualifies too.
    if (!progress || progress->GetCrown < GameData::kMaxPoints) return songs.front();
  }

  // Also reached when the first list is empty. The shuffle can offer a different song each time.
  songs = OpenSongsOfGroups(level, level);
  ListExtension::Suffle(songs);
  return songs.empty() ? -1 : songs.front();
}

void HomeMenuItem::LoadMenuItem() {
  SkeletalAnimUtility::SetAnimation(_zirizeBoyAnimation, 0, "intro", false);
  // Queued on the same track, so the idle loop follows once the intro has played.
  SkeletalAnimUtility::AddAnimation(_zirizeBoyAnimation, 0, "idle", true);

  _defaultMusicIndex = GetDefaultMusicIndex();
  if (_defaultMusicIndex < 0) _defaultMusicIndex = DataManager::MusicInfo().GetHomeDefaultPlayMusicIndex();
  // For an unknown index the texts stay as they were.
  if (const auto* song = MusicInfoUtility::GetMusicInfoData(_defaultMusicIndex)) {
    _musicTitle->SetText(fmt::format("{0}. {1}", song->StageNum, song->Title()));
    _musicSinger->SetText(song->Artist());
  }
}

void HomeMenuItem::OnClickPlay() { StartSong(_defaultMusicIndex, "Home"); }

void HomeMenuItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &HomeMenuItem::OnClickPlay);
}

}  // namespace Melvo
