/*
 * Takes the player through a level-up in two timed pages. Open starts the RewardPage task, which
 * shows the rewards and then the close button. That button leads through NextPage to NewMusicPage,
 * which lists the opened songs and ends with the button that closes the popup. The rewards are
 * already in the saved player data, so this code only displays them. _curPage and _isValidClose
 * tell the back key which step it may take, and when.
 */
#include "screens/ingame/result/level_up_popup_ui.h"

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "fx/skeletal_anim_utility.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/level_up_new_music_info_item.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {
namespace {

// Sends two analytics events and one social event. For level 2 the second analytics name is
// first_LevelUp, while for level 7 it is LevelUp_7.
void LogLevelUp(int level) {
  constexpr int kSecondLevel = 2;
  const std::string text = std::to_string(level);
  AnalyticsManager::Instance().LogEvent("LevelUp", {{"CurLv", text}});
  SocialManager::Instance().LogAchieveLevelEvent(text);
  AnalyticsManager::Instance().LogEvent(level == kSecondLevel ? "first_LevelUp" : "LevelUp_" + text);
}

void ShowReward(Node& group, Text& text, int amount) {
  // A reward of zero hides its whole group, so the "x 0" set below is not seen.
  group.SetActive(amount > 0);
  text.SetText(fmt::format("x {0}", amount));
}

}  // namespace

void LevelUpPopupUI::Open(int rewardGold, int rewardAp) {
  GetNode().SetActive(true);
  LogLevelUp(DataManager::PlayerInfo().Level);
  AddPopUpIInterface();
  StartTask(RewardPage(rewardGold, rewardAp));
}

Task LevelUpPopupUI::RewardPage(int rewardGold, int rewardAp) {
  // The counters start from the player's saved state; the gold is then wound back.
  co_await NextFrame();
  const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
  // With 1500 gold saved and a reward of 200, the counter starts at 1300, and GetPointAnimation is
  // later given the missing 200.
  _goodsBar->_myGold->SetUI(player.Gold - rewardGold, false);
  _levelUpInfo->SetText(std::to_string(player.Level));
  ShowReward(*_levelUpRewardCoinGroup, *_levelUpRewardCoinText, rewardGold);
  ShowReward(*_levelUpRewardApGroup, *_levelUpRewardApText, rewardAp);
  _groupSkeleton->GetNode().SetActive(true);
  SkeletalAnimUtility::SetAnimation(_groupSkeleton, 0, "intro", false);
  SkeletalAnimUtility::AddAnimation(_groupSkeleton, 0, "idle", true);
  co_await Seconds(_levelUpRewardGroupDelay);

  SoundManagerEntryExtension::Play(FXSound::LevelUp);
  _levelUpRewardGroup->SetActive(true);
  Task flight = _goodsBar->GetPointAnimation(0, rewardGold);
  co_await flight;
  co_await Seconds(TweenAnimationUtility::CLOSE_BTN_DELAY_TIME);

  _closeBtnObject->SetActive(true);
  _isValidClose = true;
}

void LevelUpPopupUI::NextPage() {
  // A second press finds the page already turned. Without this it would start another
  // NewMusicPage, which would add the songs twice.
  if (_curPage != PopupPageType::Reward) return;
  _curPage = PopupPageType::NewMusicInfo;
  // Otherwise the back key could close the popup while the songs are still coming in.
  _isValidClose = false;
  StartTask(NewMusicPage());
}

Task LevelUpPopupUI::NewMusicPage() {
  co_await NextFrame();
  _windowObject->SetActive(false);
  _closeBtnObject->SetActive(false);
  _newMusicGroup->SetActive(true);

  MakeSongRows();
  // When the level opens no songs, the title, sounds and delays are skipped and the next button
  // comes at once.
  if (!_musicList.empty()) {
    SkeletalAnimUtility::SetAnimation(_groupSkeleton, 0, "unlock", false);
    SkeletalAnimUtility::AddAnimation(_groupSkeleton, 0, "unlocked", true);
    SoundManagerEntryExtension::Play(FXSound::LevelUp_NewSong);
    // Scheduled on the side, so it does not hold up the rows: by default they start after 0.5
    // seconds and the title comes at 0.9.
    Invoke([this] { _newMusicTitleObj->SetActive(true); }, _newMusicTitleDelay);
    co_await Seconds(_newMusicListDelay);

    for (const auto& row : _musicList) {
      row->AppearAction();
      co_await Seconds(_musicListAppearDelay);
    }
    co_await Seconds(_newMusicNextBtnDelay);
  }
  _newMusicNextBtnObj->SetActive(true);
  _isValidClose = true;
}

void LevelUpPopupUI::MakeSongRows() {
  auto songs = MusicInfoUtility::GetNormalMusicInfoListByLevel(DataManager::PlayerInfo().Level);
  // Stable, so songs with the same StageNum keep the order in which they were listed.
  std::ranges::stable_sort(songs, {}, &MusicInfoCSVData::StageNum);
  for (const MusicInfoCSVData* song : songs) {
    Node& row = _baseMusicInfo->Copy(*_newMusicGroupParent);
    // The pattern row is inactive, so the copy is switched on here. Init then parks its song at
    // the start position until AppearAction.
    row.SetActive(true);
    _musicList.emplace_back(row.Get<LevelUpNewMusicInfoItem>())->Init(*song);
  }
}

void LevelUpPopupUI::ClosePopUp(bool isUnconditional) {
  if (isUnconditional) return Close();
  if (!_isValidClose) return;
  if (_curPage == PopupPageType::Reward) {
    NextPage();
  } else {
    Close();
  }
}

// While it fades it still stops touches, so the second of two quick taps cannot reach a button beneath.
void LevelUpPopupUI::Close() {
  constexpr float kFadeTime = 0.25f;
  RemovePopUpIInterface();
  // Page steps still waiting on a delay must not carry on during the fade.
  StopTasks();
  _uiGroup->interactable = false;
  tween::GroupAlpha(_uiGroup->GetNode(), 0, kFadeTime).OnComplete([this] { GetNode().Destroy(); });
}

void LevelUpPopupUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClose", &LevelUpPopupUI::OnClickClose);
  handlers.Add("OnClickNext", &LevelUpPopupUI::OnClickNext);
}

}  // namespace Melvo
