/*
 * Copies the player's, the songs' and the special songs' state between the live data and the save
 * document. Save and Load pass the work to the three parts, and touch no file themselves. Loading
 * replaces the live records, and ends by bringing the numbers into range.
 */
#include "data/save/local_game_data.h"

#include "data/rules/key_value_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"

namespace Melvo {

void LocalPlayerInfoData::SaveDataUpdate() {
  // The values below go by position, so they must follow the order of the members; swapped ints
  // would still compile.
  const auto& live = DataManager::PlayerInfo();
  *this = {live.IsFirstLogin, live.Level, live.Exp, live.Ap, live.Gold, live.Ruby};
}

void LocalPlayerInfoData::LoadDataUpdate() const {
  auto& live = DataManager::PlayerInfo();
  live = {.IsFirstLogin = IsFirstLogin, .Exp = Exp, .Ap = Ap, .Gold = Gold, .Ruby = Ruby};
  // Comes after the assignment, which replaces the whole live record and would undo it.
  live.SetLevel(Level);
}

void LocalPlayerInfoData::DefaultData() {
  *this = {.IsFirstLogin = true,
           .Level = 1,
           .Ap = KeyValueInfoUtility::GetValue("FIRST_AP"),
           .Gold = KeyValueInfoUtility::GetValue("FIRST_GOLD"),
           .Ruby = KeyValueInfoUtility::GetValue("FIRST_RUBY")};
}

void LocalMusicInfoData::SaveDataUpdate() {
  // Otherwise a second save from the same object would list every song twice.
  _musicInfos.clear();
  for (const auto& live : DataManager::MusicInfo().MusicInfoList) {
    _musicInfos.push_back({live.MusicIndex, live.GetStar, live.GetCrown, live.MaxScore, live.MaxSpeedUpStep,
                           live.IsLike, live.IsBonus, live.RemainAdCount});
  }
}

void LocalMusicInfoData::LoadDataUpdate() const {
  auto& live = DataManager::MusicInfo();
  // Songs that the save does not hold must not live on from the earlier state.
  live.Clear();
  for (const auto& saved : _musicInfos) {
    live.SetMusicInfo(saved.MusicIndex, saved.GetStar, saved.GetCrown, saved.MaxScore, saved.IsLike,
                      saved.IsBonus);
    live.SetSpeedUpStep(saved.MusicIndex, saved.MaxSpeedUpStep);
    live.SetRemainAdCount(saved.MusicIndex, saved.RemainAdCount);
  }
}

void LocalSpecialMusicInfoData::SaveDataUpdate() {
  _specialMusicInfos.clear();
  for (const auto& live : DataManager::SpecialMusicInfo().SpecialMusicInfoList) {
    _specialMusicInfos.push_back(
        {live.MusicIndex, live.IsUnlock, live.HighlightPlayCount, live.NextHighlightPlayTime.Packed()});
  }
}

void LocalSpecialMusicInfoData::LoadDataUpdate() const {
  auto& live = DataManager::SpecialMusicInfo();
  live.Clear();
  for (const auto& saved : _specialMusicInfos) {
    const DateTime refillTime = DateTime::FromPacked(saved._nextHighlightPlayTime);
    // A refill needs a locked song, no plays left and a time that has come. With 0 plays and a
    // time an hour ago the song gets the default count; with 2 plays left it keeps 2.
    const bool isDue = !saved.IsUnlock && saved.HighlightPlayCount < 1 && refillTime <= DateTime::Now();
    const int plays = isDue ? MusicInfoUtility::DefaultHighlightPlayCount() : saved.HighlightPlayCount;
    // The refill time goes in as saved, even when the plays were just refilled.
    live.SetSpecialMusic(saved.MusicIndex, saved.IsUnlock, plays, refillTime);
  }
}

void LocalGameData::Save() {
  _playerInfoData.SaveDataUpdate();
  _musicInfoData.SaveDataUpdate();
  _specialMusicInfoData.SaveDataUpdate();
}

void LocalGameData::Load() const {
  _playerInfoData.LoadDataUpdate();
  _musicInfoData.LoadDataUpdate();
  _specialMusicInfoData.LoadDataUpdate();
  // A file may hold any number that its format can, whoever wrote it.
  DataManager::BringIntoRange();
}

// Emptying the document first drops its song records. The live state changes only when Load is
// called.
void LocalGameData::DefaultData() {
  *this = {};
  _playerInfoData.DefaultData();
}

}  // namespace Melvo
