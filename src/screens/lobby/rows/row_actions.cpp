/*
 * Does the work behind the buttons of a song row: playing, liking, and watching an advertisement.
 * Each change to the play data is checked, and the card or the caller hears of it only when it is
 * done.
 */
#include "screens/lobby/rows/row_actions.h"

#include "app/global_value_utility.h"
#include "data/bus/play_data_manager.h"
#include "data/rules/music_info_utility.h"
#include "screens/common/songs/song_card.h"
#include "screens/common/start_song.h"
#include "services/ad_manager.h"
#include "ui/table/table_view_base.h"

namespace Melvo {

void RememberListPlace(const TableViewBase& list) {
  GlobalValueUtility::Instance().LobbyMusicMenuScrollVerticalPosition =
      list.CachedScrollRect().VerticalNormalizedPosition();
}

void PlayFromList(const TableViewBase& list, int musicIndex, std::string_view location) {
  // The place is stored before the song is started, while the list is still at hand.
  RememberListPlace(list);
  StartSong(musicIndex, location);
}

// The heart is drawn only after the data has taken the change, so a refused one leaves the card as
// it was.
bool SetLike(const SongCard& card, int musicIndex, bool isLike) {
  if (PlayDataManager::Instance().Lobby().UpdateMusicIsLike(musicIndex, isLike) != PlayDataResult::Done)
    return false;
  card.ShowLike(isLike);
  return true;
}

void ToggleLike(const SongCard& card, int musicIndex) {
  SetLike(card, musicIndex, !MusicInfoUtility::IsLiked(musicIndex));
}

// Loading and showing both answer later, so the callbacks hold copies. An advertisement closed
// without success brings no reward, and a failed load is only logged.
void WatchAdvertisement(Action rewarded) {
  constexpr auto kFormat = ADManager::AdFormat::REWARDED_VIDEO;
  const auto closed = [rewarded](bool success, ADManager::RewardAdType) {
    if (success) rewarded();
  };
  const auto show = [closed] {
    ADManager::Instance().ShowAd(kFormat, ADManager::RewardAdType::Continue, {}, closed, {});
  };
  ADManager::Instance().WhenLoaded(kFormat, show, [](const std::string& why) {
    console::Error("No advertisement could be loaded: {}", why);
  });
}

// Two things must succeed before `counted` runs: the advertisement, and then its entry in the play
// data.
void WatchSecretBoxAdvertisement(int musicIndex, Action counted) {
  WatchAdvertisement([musicIndex, counted] {
    if (PlayDataManager::Instance().Lobby().SecretBoxAdsPlay(musicIndex) == PlayDataResult::Done) counted();
  });
}

}  // namespace Melvo
