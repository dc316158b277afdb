/*
 * Carries out the lobby's commands on the live state and commits each change. Every command looks
 * the song up before it touches anything, and a purchase also checks the balance first, so a
 * refusal leaves the state as it was. Likes and advertisement counts go to the ordinary song
 * records, unlocks and highlight plays to those of the special songs.
 */
#include "data/bus/lobby_play_data.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "services/analytics_manager.h"

namespace Melvo {
namespace {

using PlayData::Protocol::LOBBY;

constexpr std::chrono::minutes kHighlightRefillTime{1};

bool Buy(int musicIndex, int price, int& balance, const std::string& currency) {
  // `balance` is the player's own field, so the subtraction below is the payment itself. A balance
  // equal to the price is enough and leaves 0.
  if (balance < price) return false;
  // Kept for the log, which reports the balance before payment: 500 and 200 for a purchase that
  // leaves 300.
  const int before = balance;
  balance -= price;
  DataManager::SpecialMusicInfo().SetUnlockSpecialMusic(musicIndex);
  // `currency` also completes two of the keys, so "Gold" logs CurGold and UseGold.
  AnalyticsManager::Instance().LogEvent("UnLock_Special_Music", {{"UnLock_Type", currency},
                                                                 {"MusicIndex", std::to_string(musicIndex)},
                                                                 {"Cur" + currency, std::to_string(before)},
                                                                 {"Use" + currency, std::to_string(price)}});
  return true;
}

int HighlightPlaysLeft(int musicIndex) {
  auto* record = DataManager::SpecialMusicInfo().GetSpecialMusicInfo(musicIndex);
  // A song without a record still has its full default count. A record that fails
  // IsValidHighlightPlay has 0 left, whatever number it stores.
  if (!record) return MusicInfoUtility::DefaultHighlightPlayCount();
  return record->IsValidHighlightPlay() ? record->HighlightPlayCount : 0;
}

}  // namespace

PlayDataResult LobbyPlayData::UpdateMusicIsLike(int musicIndex, bool isLike) {
  if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return PlayDataResult::Refused;
  DataManager::MusicInfo().SetMusicLike(musicIndex, isLike);
  return Commit(LOBBY::UPDATE_MUSIC_LIKE);
}

PlayDataResult LobbyPlayData::SecretBoxAdsPlay(int musicIndex) {
  if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return PlayDataResult::Refused;
  auto& progress = DataManager::MusicInfo().GetOrAddMusicInfo(musicIndex);
  // The table may ask for fewer now than when the record was made.
  const int remaining = std::min(progress.RemainAdCount, MusicInfoUtility::SecretBoxAdCount());
  // Stays at 0 once no more are needed. With 5 stored and 3 asked for by the table, the record
  // goes to 2.
  progress.RemainAdCount = remaining > 0 ? remaining - 1 : 0;
  return Commit(LOBBY::SECRETBOX_ADS_PLAY);
}

PlayDataResult LobbyPlayData::UnlockSpecialMusic(int musicIndex) {
  const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song) return PlayDataResult::Refused;
  auto& player = DataManager::PlayerInfo();
  if (song->UnlockType == MusicUnlockType::Gold) {
    // Returning here skips the sound and the commit, so a failed purchase is neither heard nor
    // saved.
    if (!Buy(musicIndex, song->UnlockCount, player.Gold, "Gold")) return PlayDataResult::Refused;
    SoundManagerEntryExtension::Play(FXSound::Purchase);
  } else if (song->UnlockType == MusicUnlockType::Ruby) {
    if (!Buy(musicIndex, song->UnlockCount, player.Ruby, "Ruby")) return PlayDataResult::Refused;
  }
  return Commit(LOBBY::UNLOCK_SPECIAL_MUSIC);
}

PlayDataResult LobbyPlayData::HighlightAdPlay(int musicIndex) {
  if (!MusicInfoUtility::GetMusicInfoData(musicIndex)) return PlayDataResult::Refused;
  // Raising the count to at least 1 first keeps the result from falling below 0: 3 becomes 2, and
  // both 1 and 0 become 0.
  const int left = std::max(HighlightPlaysLeft(musicIndex), 1) - 1;
  auto& specials = DataManager::SpecialMusicInfo();
  specials.SetHighlightPlayCount(musicIndex, left);
  // Whenever the count ends at 0, the refill time is set anew, counted from the present moment.
  if (left == 0) specials.SetHighlightNextPlayTime(musicIndex, DateTime::Now() + kHighlightRefillTime);
  return Commit(LOBBY::HIGHLIGHT_AD_PLAY);
}

}  // namespace Melvo
