/*
 * Fills the level popup from the player's data and then shows it. Everything is read once on
 * opening, so a level gained while it is open does not appear. At the highest level the reward and
 * experience groups make way for a note.
 */
#include "screens/lobby/popups/level_info_pop.h"

#include "data/rules/music_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/state/data_manager.h"
#include "screens/common/counters/my_level.h"

namespace Melvo {

void LevelInfoPop::OpenPop() {
  Init();
  Show();
}

void LevelInfoPop::Init() {
  const auto& player = DataManager::PlayerInfo();
  const int needed = PlayerLevelUtility::GetNextExp(player.Level);
  const bool atTop = player.Level >= PlayerLevelUtility::GetMaxLV();

  _curLvTxt->SetText(std::to_string(player.Level));
  _expInfoTxt->SetText(fmt::format("EXP: {0}/{1}", player.Exp, needed));
  _rewardTxt->SetText(fmt::format("x {0}", PlayerLevelUtility::GetRewardCoin(player.Level)));
  // At the highest level there is nothing left to reach, so the gauge is given 0 as its goal.
  MyLevel::GaugeUpdate(_gaugeImg, player.Exp, atTop ? 0 : needed);
  _bottomGroup->SetActive(!atTop);
  _ExpGroup->SetActive(!atTop);
  _maxLvDescObj->SetActive(atTop);
  // The coins above are asked for with the present level, the songs with the one after it.
  ListSongsOf(player.Level + 1);
}

// Slots without a song are hidden, and songs beyond the last slot are left out. With two slots,
// one song hides the second slot, and three songs show the first two. Both vectors must be equally
// long, since one index serves them.
void LevelInfoPop::ListSongsOf(int level) {
  const auto songs = MusicInfoUtility::GetNormalMusicInfoListByLevel(level);
  for (std::size_t i = 0; i < _musicTitleGroup.size(); ++i) {
    _musicTitleGroup[i]->SetActive(i < songs.size());
    if (i < songs.size()) _musicTitleText[i]->SetText(songs[i]->Title());
  }
}

void LevelInfoPop::ListHandlers(Handlers& handlers) {
  handlers.Add("OpenPop", &LevelInfoPop::OpenPop);
  handlers.Add("OnClickClose", &LevelInfoPop::Close);
}

}  // namespace Melvo
