/*
 * Runs the opening of a run's boxes as one coroutine. Open sorts the boxes into groups by type,
 * and the callback of Show starts OpenAllGroups, which takes the groups one after another. Each
 * waits for a tap, plays the opening and shows its rewards; a further tap credits it and goes on,
 * while the last is credited on closing. _currentBoxInfo points into _boxGroupInfos, so that
 * vector must not grow once the opening has begun.
 */
#include "screens/ingame/result/bonus_box_open_popup_ui.h"

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "data/bus/play_data_manager.h"
#include "data/rules/bonus_box_utility.h"
#include "fx/skeletal_anim_utility.h"
#include "screens/common/kit.h"

namespace Melvo {
namespace {

constexpr int kRewardsPerRow = 3;
constexpr float kLastRewardsShowTime = 1;

}  // namespace

void BonusBoxOpenPopupUI::Open(const std::vector<int>& boxIndexList, Callback<void(int)> onCloseCallback) {
  _onCloseCallback = std::move(onCloseCallback);
  DateSetting(boxIndexList);
  Show({this, [this] { StartTask(OpenAllGroups()); }});
}

// An index without box data is skipped. Types keep the order in which they first come up: boxes of
// types A, B, A give a group A with two boxes, then a group B with one.
void BonusBoxOpenPopupUI::DateSetting(const std::vector<int>& boxIndexList) {
  for (const int boxIndex : boxIndexList) {
    const BonusBoxCSVData* box = BonusBoxUtility::GetBonusBox(boxIndex);
    if (!box) continue;
    auto group = std::ranges::find(_boxGroupInfos, box->BoxType, &BonusBoxInfo::boxType);
    if (group == _boxGroupInfos.end()) {
      // insert returns an iterator to the new element, which stays usable below even if the vector
      // had to move its storage.
      group = _boxGroupInfos.insert(group, {.isActive = true, .boxType = box->BoxType});
    }
    group->AddBox(box);
  }
}

Task BonusBoxOpenPopupUI::OpenAllGroups() {
  for (BonusBoxInfo& group : _boxGroupInfos) {
    Task opening = OpenGroup(&group);
    co_await opening;
    _totalGetGold += group.GetTotalReward(BonusBoxRewardType::Gold);
    // The last group needs no tap to go on. It is left uncredited here, and OnClickClose credits
    // it after the final wait. With three groups, two are credited in the loop and the third
    // there.
    if (&group == &_boxGroupInfos.back()) break;

    Task tap = WaitForTap(_nextGroupClickTriggerObject);
    co_await tap;
    CreditCurrentGroup();
  }
  co_await Seconds(kLastRewardsShowTime);
  OnClickClose();
}

// What flies out of the opening box: pictures of what the group gives, or plain sparkles when it gives none
// of them. It is a figure of its own behind the box, started with its "open", such as "loot_ap_gold".
void BonusBoxOpenPopupUI::ThrowOutLoot(const BonusBoxInfo* group) {
  // Null clears what the previous group threw out.
  if (!group) {
    SkeletalAnimUtility::StopAnimation(_bonusBoxLootAnimation);
    return;
  }
  std::string loot = "loot";
  using enum BonusBoxRewardType;
  // The order of the pairs is part of the animation's name: gold and ruby give "loot_gold_ruby",
  // never the reverse.
  for (const auto& [type, name] : {std::pair{Ap, "_ap"}, {Gold, "_gold"}, {Ruby, "_ruby"}}) {
    if (group->GetTotalReward(type) > 0) loot += name;
  }
  SkeletalAnimUtility::SetAnimation(_bonusBoxLootAnimation, 0, loot, false);
}

Task BonusBoxOpenPopupUI::OpenGroup(BonusBoxInfo* group) {
  _currentBoxInfo = group;
  _centerRewardGroup->SetActive(false);
  // The group is still active here, so its icon counts it as waiting until the box has been
  // opened.
  UpdateIconGroup();
  // The fade at the end of the previous group left the box transparent and switched off.
  _centerAnimationFade->alpha = 1;
  _centerAnimationFade->GetNode().SetActive(true);
  _centerBonusBoxCountText->SetText(std::to_string(group->boxList.size()));
  SkeletalAnimUtility::SetAnimation(_bonusBoxAnimation, 0, "idle", true);
  ThrowOutLoot(nullptr);
  Task tap = WaitForTap(_centerAnimationClickTriggerObject);
  co_await tap;

  SkeletalAnimUtility::SetAnimation(_bonusBoxAnimation, 0, "open", false);
  ThrowOutLoot(group);
  SoundManagerEntryExtension::Play(FXSound::BonusBox_Open);
  // Gives the opening time to play before the rewards cover it. With the default times, a group
  // takes 2 + 0.1 + 0.1 = 2.2 seconds from the tap to the end of this task.
  co_await Seconds(_boxOpenDelay);

  group->isActive = false;
  UpdateIconGroup();
  _centerRewardGroup->SetActive(true);
  _centerRewardGroup->transform.scale = Vec3(0);
  SoundManagerEntryExtension::Play(FXSound::BonusBox_Item_Get);
  CenterRewardUpdate(*group);
  tween::Scale(*_centerRewardGroup, Vec3(1), _boxOpenRewardScaleTime);
  co_await Seconds(_boxFadeWaitTime);

  Node& box = _centerAnimationFade->GetNode();
  tween::GroupAlpha(box, 0, _boxFadeTime).OnComplete([&box] { box.SetActive(false); });
  co_await Seconds(_btnFadeWaitTime);
}

// Both tap areas clear the same flag through OnClickBonusBox. The flag is raised anew for each
// wait, so an earlier tap does not count, and the area is active just as long as the wait lasts.
Task BonusBoxOpenPopupUI::WaitForTap(Ref<Node> trigger) {
  trigger->SetActive(true);
  _boxTouchWait = true;
  while (_boxTouchWait) co_await NextFrame();
  trigger->SetActive(false);
}

// An icon shows while its type has a group that is not yet opened. A type that the run did not
// bring has no group, and its icon is hidden.
void BonusBoxOpenPopupUI::UpdateIconGroup() {
  for (const BoxIconInfo& icon : _boxIconGroups) {
    const auto group = std::ranges::find(_boxGroupInfos, icon._boxType, &BonusBoxInfo::boxType);
    const bool waits = group != _boxGroupInfos.end() && group->isActive;
    icon._groupObject->SetActive(waits);
    if (waits) icon._valueText->SetText(fmt::format("x {0}", group->boxList.size()));
  }
}

void BonusBoxOpenPopupUI::CenterRewardUpdate(const BonusBoxInfo& group) {
  const auto& rewards = group.totalRewardGroups;
  kit::ShowFirst(_centerVerticalGroups, static_cast<int>(rewards.size()) / kRewardsPerRow + 1);
  // Places beyond the number of rewards are switched off, which also clears those used by a larger
  // group before.
  for (std::size_t i = 0; i < _centerRewardObjectGroups.size(); ++i) {
    const BoxOpenRewardObjectInfo& place = _centerRewardObjectGroups[i];
    place._group->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    const auto [type, amount] = rewards[i];
    // For a type without an icon, operator[] adds a null sprite; the next line then switches the
    // image off.
    place._iconImage->sprite = _centerRewardIconGroups[type];
    place._iconImage->SetEnabled(place._iconImage->sprite != nullptr);
    place._textCountAnimation->Initialize();
    // The multiplier is applied for display: at 2, an amount of 50 counts up to 100.
    // OnClickAdVideo calls this method again, so the count is initialized anew each time.
    place._textCountAnimation->SetCount(amount * group.RewardMultiplier());
  }
}

// Does nothing before the first group or after a group was credited. The flag stays with the
// group, which is handed on whole when it is credited.
void BonusBoxOpenPopupUI::OnClickAdVideo() {
  if (!_currentBoxInfo) return;
  _currentBoxInfo->isAdReward = true;
  CenterRewardUpdate(*_currentBoxInfo);
}

void BonusBoxOpenPopupUI::CreditCurrentGroup() {
  // The exchange clears the pointer as it hands the group on, so the same group cannot be credited
  // a second time.
  PlayDataManager::Instance().Ingame().InGameBonusBoxOpen(std::exchange(_currentBoxInfo, nullptr));
}

void BonusBoxOpenPopupUI::OnClickClose() {
  CreditCurrentGroup();
  Close();
}

void BonusBoxOpenPopupUI::ClosePopUp(bool isUnconditional) {
  if (isUnconditional) Close();
}

void BonusBoxOpenPopupUI::Close() {
  // The caller hears of the gold only if Dismiss returns true.
  if (Dismiss(Then::Destroy)) _onCloseCallback(_totalGetGold);
}

// The template binds its buttons by these names, so a name changed here must change there too.
void BonusBoxOpenPopupUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickBonusBox", &BonusBoxOpenPopupUI::OnClickBonusBox);
  handlers.Add("OnClickAdVideo", &BonusBoxOpenPopupUI::OnClickAdVideo);
  handlers.Add("OnClickClose", &BonusBoxOpenPopupUI::OnClickClose);
  handlers.Add("OpenTest", &BonusBoxOpenPopupUI::OpenTest);
  handlers.Add("CloseTest", &BonusBoxOpenPopupUI::CloseTest);
}

}  // namespace Melvo
