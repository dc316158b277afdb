#pragma once

#include <map>
#include <vector>

#include "data/bus/bonus_box_info.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "fx/text_count_animation.h"
#include "screens/common/dialog_pop_up.h"

namespace Melvo {

// Lets the player open the boxes of a run, all of one type at a time. Each group is credited once, after its
// rewards were shown; after the last the popup closes by itself.
class BonusBoxOpenPopupUI : public DialogPopUp {
 public:
  static constexpr std::string_view RESOURCES_PATH = "UI/BonusBoxOpenPopup/BonusBoxOpenPopupUI";

  using BonusBoxInfo = Melvo::BonusBoxInfo;

  // How many boxes of a type still wait.
  struct BoxIconInfo {
    BonusBoxType _boxType{};
    Ref<Node> _groupObject;
    Ref<Text> _valueText;
  };

  // A place for one kind of reward.
  struct BoxOpenRewardObjectInfo {
    Ref<Node> _group;
    Ref<Image> _iconImage;
    Ref<TextCountAnimation> _textCountAnimation;
  };

  std::vector<BoxIconInfo> _boxIconGroups;

  Link<SkeletonGraphic> _bonusBoxAnimation;
  Link<SkeletonGraphic> _bonusBoxLootAnimation;  // what flies out of it
  Link<Text> _centerBonusBoxCountText;
  Link<CanvasGroup> _centerAnimationFade;         // the box with its count
  Link<Node> _centerAnimationClickTriggerObject;  // takes the tap that opens the box
  Link<Node> _nextGroupClickTriggerObject;        // and the one that goes on to the next group

  Link<Node> _centerRewardGroup;
  std::vector<Ref<Node>> _centerVerticalGroups;  // the rows that the places stand in
  std::vector<BoxOpenRewardObjectInfo> _centerRewardObjectGroups;
  std::map<BonusBoxRewardType, SpritePtr> _centerRewardIconGroups;

  float _boxOpenDelay = 2;
  float _boxOpenRewardScaleTime = 0.1f;
  float _boxFadeWaitTime = 0.1f;
  float _boxFadeTime = 0.1f;
  float _btnFadeWaitTime = 0.1f;
  std::vector<int> _testRewardList;

  // Null without a template.
  static BonusBoxOpenPopupUI* CreatePopup() { return InstantiatePopUp<BonusBoxOpenPopupUI>(RESOURCES_PATH); }

  // The callback is told the gold that the boxes held.
  void Open(const std::vector<int>& boxIndexList, Callback<void(int)> onCloseCallback);
  // The back key cannot skip the boxes. Closing it unconditionally credits nothing more.
  void ClosePopUp(bool isUnconditional) override;

  void OnClickBonusBox() { _boxTouchWait = false; }
  // Doubles the rewards of the group on screen.
  void OnClickAdVideo();
  // Credits the group on screen, and closes.
  void OnClickClose();
  void OpenTest() { Open(_testRewardList, {}); }
  void CloseTest() { Close(); }

  void ListHandlers(Handlers& handlers) override;

 private:
  // Sorts the boxes into groups, and draws their rewards.
  void DateSetting(const std::vector<int>& boxIndexList);
  void UpdateIconGroup();
  void CenterRewardUpdate(const BonusBoxInfo& group);
  void ThrowOutLoot(const BonusBoxInfo* group);

  Task OpenAllGroups();
  Task OpenGroup(BonusBoxInfo* group);
  Task WaitForTap(Ref<Node> trigger);
  void CreditCurrentGroup();
  void Close();

  std::vector<BonusBoxInfo> _boxGroupInfos;  // in the order in which their types came up
  BonusBoxInfo* _currentBoxInfo = nullptr;   // on screen and not yet credited
  bool _boxTouchWait = false;
  int _totalGetGold = 0;
  Callback<void(int)> _onCloseCallback;
};

void BuildBonusBoxOpenPopup(Node& root);

}  // namespace Melvo
