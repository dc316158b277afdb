#include "screens/lobby/popups/level_info_pop.h"

#include "data/rules/music_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/state/data_manager.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {

void LevelInfoPop::OpenPop() {
  GetNode().SetActive(true);
  Init();
  AddPopUpIInterface();
  TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void LevelInfoPop::Init() {
  const auto& player = DataManager::PlayerInfo();
  const int needed = PlayerLevelUtility::GetNextExp(player.Level);
  const bool atTop = player.Level >= PlayerLevelUtility::GetMaxLV();

  _curLvTxt->SetText(std::to_string(player.Level));
  _expInfoTxt->SetText(fmt::format("EXP: {0}/{1}", player.Exp, needed));
  _rewardTxt->SetText(fmt::format("x {0}", PlayerLevelUtility::GetRewardCoin(player.Level)));
  _gaugeImg->fillAmount = atTop || needed <= 0 ? 1 : static_cast<float>(player.Exp) / needed;
  _bottomGroup->SetActive(!atTop);
  _ExpGroup->SetActive(!atTop);
  _maxLvDescObj->SetActive(atTop);
  ListSongsOf(player.Level + 1);
}

void LevelInfoPop::ListSongsOf(int level) {
  const auto songs = MusicInfoUtility::GetNormalMusicInfoListByLevel(level);
  for (std::size_t i = 0; i < _musicTitleGroup.size(); ++i) {
    _musicTitleGroup[i]->SetActive(i < songs.size());
    if (i < songs.size()) _musicTitleText[i]->SetText(songs[i]->Title());
  }
}

void LevelInfoPop::Close() {
  RemovePopUpIInterface();
  TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                         [this] { GetNode().SetActive(false); });
}

void LevelInfoPop::ListHandlers(Handlers& handlers) {
  handlers.Add("OpenPop", &LevelInfoPop::OpenPop);
  handlers.Add("OnClickClose", &LevelInfoPop::Close);
}

}  // namespace Melvo
