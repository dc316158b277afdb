#pragma once

#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "scenes/pop_up.h"

namespace Melvo {

class GoodsBar;
class LevelUpNewMusicInfoItem;

// Celebrates a new level on two pages: its rewards, which are credited already, and then its songs.
class LevelUpPopupUI : public PopUp {
 public:
  static constexpr std::string_view RESOURCES_PATH = "UI/LevelUpPopup/LevelUpPopupUI";

  enum class PopupPageType { Reward = 0, NewMusicInfo = 1 };

  Link<CanvasGroup> _uiGroup;
  Link<GoodsBar> _goodsBar;
  Link<SkeletonGraphic> _groupSkeleton;

  Link<Node> _windowObject;
  Link<Node> _levelUpRewardGroup;
  float _levelUpRewardGroupDelay = 1;
  Link<Text> _levelUpInfo;
  Link<Node> _levelUpRewardCoinGroup;
  Link<Text> _levelUpRewardCoinText;
  Link<Node> _levelUpRewardApGroup;
  Link<Text> _levelUpRewardApText;
  Link<Node> _closeBtnObject;

  Link<Node> _newMusicGroup;
  Link<Node> _newMusicGroupParent;
  Link<Node> _baseMusicInfo;  // a hidden row, to copy
  Link<Node> _newMusicTitleObj;
  float _newMusicTitleDelay = 0.9f;
  float _newMusicListDelay = 0.5f;
  float _musicListAppearDelay = 0.1f;
  Link<Node> _newMusicNextBtnObj;
  float _newMusicNextBtnDelay = 0.1f;

  // Null without a template.
  static LevelUpPopupUI* CreatePopup() { return InstantiatePopUp<LevelUpPopupUI>(RESOURCES_PATH); }

  void Open(int rewardGold, int rewardAp);
  // The back key does what the page's button does, once that shows.
  void ClosePopUp(bool isUnconditional) override;
  void OnClickClose() { NextPage(); }
  void OnClickNext() { Close(); }

  void ListHandlers(Handlers& handlers) override;

 private:
  Task RewardPage(int rewardGold, int rewardAp);
  void NextPage();
  Task NewMusicPage();
  void MakeSongRows();
  void Close();

  PopupPageType _curPage = PopupPageType::Reward;
  bool _isValidClose = false;
  std::vector<Ref<LevelUpNewMusicInfoItem>> _musicList;
};

void BuildLevelUpPopup(Node& root);

}  // namespace Melvo
