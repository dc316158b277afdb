/*
 * Plays the result screen as a chain of coroutines: rank or speed-up step, score, bonus gold,
 * boxes with experience, and level-up. OpenAnimation awaits each step before it starts the next,
 * and input stays blocked until the last is done. The counters are first set back to the state
 * before the rewards, and the later steps add the gains again. Popups report their closing through
 * a shared flag, on which the chain waits.
 */
#include <fmt/format.h>

#include "app/global_value_utility.h"
#include "data/state/data_manager.h"
#include "data/tables/csv_records.h"
#include "fx/appear_disappear_move_object.h"
#include "fx/skeletal_anim_utility.h"
#include "fx/text_count_animation.h"
#include "screens/ingame/result/bonus_badge.h"
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/goods_bar.h"
#include "screens/ingame/result/ingame_result_ui.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"

namespace Melvo {
namespace {

using GameData::kMaxPoints;

constexpr std::array kStarSounds{FXSound::GetStar_1, FXSound::GetStar_2, FXSound::GetStar_3};
constexpr std::array kCrownSounds{FXSound::GetCrown_1, FXSound::GetCrown_2, FXSound::GetCrown_3};

// The pauses that let each step sink in, in seconds.
constexpr float kAfterScore = 0.25f;
constexpr float kAfterBonusBadge = 0.5f;
constexpr float kAfterTopBar = 0.2f;
constexpr float kBeforePopup = 0.1f;
constexpr float kAfterLevelUpOpens = 0.2f;

}  // namespace

// The result is taken by value: the coroutine is suspended many times and needs a copy of its own.
// Ranked modes show stars or crowns, the speed-up challenge its step, and other modes go straight
// to the score.
Task IngameResultUI::OpenAnimation(GameModeType gameMode, int speedUpStep, RunResult result) {
  _frontRaycasterObject->SetActive(true);
  // The counters start from the player's saved state, which is then wound back.
  co_await NextFrame();
  ShowStateBeforeRewards(result);

  const bool isRanked = gameMode == GameModeType::ClearMode || gameMode == GameModeType::EndlessTileMode;
  if (isRanked) {
    Task rank = RevealRank(result.getStar, result.getCrown);
    co_await rank;
  } else if (gameMode == GameModeType::SpeedUpChallengeMode) {
    Task step = RevealSpeedUpStep(speedUpStep);
    co_await step;
  }
  Task score = RevealScore(result.score, result.isNewRecord, isRanked && result.getCrown >= kMaxPoints);
  co_await score;
  Task bonus = RevealBonusGold(gameMode, result.getBonusPoint);
  co_await bonus;
  Task boxes = RevealBoxesAndExp(result.getBonusBoxList, result.getExp);
  co_await boxes;
  if (result.isLevelUp) {
    Task levelUp = RevealLevelUp(result.levelUpRewardGold, result.levelUpRewardAp);
    co_await levelUp;
  }

  // The badge was shown only for a bonus above 0, so only then is there one to send away.
  if (result.getBonusPoint > 0) _bonusRewardGroup->Disappear();
  for (const auto& row : _lastAppearMoveObject) row->AppearAction();
  _frontRaycasterObject->SetActive(false);
  // Set last, when the buttons have been told to appear and the blocker is off.
  _isValidClose = true;
}

void IngameResultUI::ShowStateBeforeRewards(const RunResult& result) {
  UpdateLikeBtnUI();
  const auto menu = static_cast<std::size_t>(GlobalValueUtility::Instance().gSelectedBottomMenu);
  // A menu index beyond the list keeps the icon that the template set.
  if (menu < _lobbyIconSprites.size()) _lobbyIconImage->sprite = _lobbyIconSprites[menu];

  // The saved gold already holds these gains. With 1000 saved, a bonus of 120 and 200 for the
  // level-up, the counter starts at 680; the reveal adds 120 and then 200 and ends at 1000. Gold
  // from boxes is left out, because it is credited only while their popup runs.
  const int goldWon = result.getBonusPoint + result.levelUpRewardGold;
  _goodsBar->_myGold->SetUI(DataManager::PlayerInfo().Gold - goldWon, false);
  _goodsBar->_myLevel->SetLvUI(result.preLevel, result.preExp);

  // A run without a star opens no next stage, whatever the music list holds, and the button is
  // hidden.
  _nextMusicIndex = result.getStar > 0 ? GetNextStageMusicIndex(*_baseMusicInfo) : kNoNextStage;
  _nextStageBtnObject->SetActive(_nextMusicIndex != kNoNextStage);
}

// Crowns take precedence over stars. Two crowns play "Crown_intro_02" and then loop
// "Crown_idle_02"; no points at all play "star_intro_00", without a loop or a sound.
Task IngameResultUI::RevealRank(int stars, int crowns) {
  const bool isCrowned = crowns > 0;
  const std::string_view mark = isCrowned ? "Crown" : "star";
  // The cap also keeps `count - 1` inside the sound tables, as long as kMaxPoints is not above
  // their three entries.
  const int count = std::min(isCrowned ? crowns : stars, kMaxPoints);
  const std::string intro = fmt::format("{}_intro_{:02}", mark, count);
  float remaining = SkeletalAnimUtility::GetAnimationTime(_resultRankSkeleton, intro);

  if (crowns >= kMaxPoints) fanfare_ = SoundManagerEntryExtension::TakePlay(FXSound::ResutBravo);
  _resultRankSkeleton->GetNode().SetActive(true);
  SkeletalAnimUtility::SetAnimation(_resultRankSkeleton, 0, intro, false);
  if (count > 0) {
    SkeletalAnimUtility::AddAnimation(_resultRankSkeleton, 0, fmt::format("{}_idle_{:02}", mark, count),
                                      true);
    co_await Seconds(_pointSoundDelay);
    SoundManagerEntryExtension::Play((isCrowned ? kCrownSounds : kStarSounds)[count - 1]);
    // The wait for the sound is part of the intro, so the method lasts as long as the intro does.
    // For an intro of 1.5 seconds and a delay of 0.3, the last wait is 1.2.
    remaining -= _pointSoundDelay;
  }
  co_await Seconds(remaining);
}

Task IngameResultUI::RevealSpeedUpStep(int step) {
  fanfare_ = SoundManagerEntryExtension::TakePlay(FXSound::ResutSpeed);
  _speedUpGroup->SetActive(true);
  SkeletalAnimUtility::SetAnimation(_speedUpSkeleton, 0, "intro", false);
  SkeletalAnimUtility::AddAnimation(_speedUpSkeleton, 0, "idle", true);
  co_await Seconds(_speedUpStempDelayTime);

  _speedUpStempGroup->SetActive(true);
  // Keeps the stamp out of sight until the tween's first update gives it its start scale.
  _speedUpStempGroup->transform.scale = Vec3(0);
  _speedUpText->SetText(std::to_string(step));
  tween::Value(*this, 0, 1, _speedUpStempTime).Ease(_speedUpStempTweenType).OnUpdate([this](float way) {
    _speedUpText->color.a = way;
    // Unclamped, so an ease that runs past 1 carries the scale past its end value before it
    // settles.
    _speedUpStempGroup->transform.scale =
        Vec3(LerpUnclamped(_speedUpStempStartScale, _speedUpStempEndScale, way));
  });
  co_await Seconds(_speedUpStempTime);
}

Task IngameResultUI::RevealScore(int score, bool isNewRecord, bool isBravo) {
  _scoreGroup->SetActive(true);
  _titleText->SetText(_baseMusicInfo->Title());
  _scoreText->SetCount(score);
  // Waits until the number has counted up, so that the record mark and the bravo do not come
  // before the final score.
  co_await Seconds(_scoreText->_animationTime + kAfterScore);

  if (isNewRecord) {
    _newRecordImage->GetNode().SetActive(true);
    // The change time is per frame, while the tween takes the time of a whole loop, so the two are
    // multiplied.
    const float loopTime = _newRecordSpriteChangeTime * static_cast<float>(_newRecordSprites.size());
    newRecordLoop_ = tween::Frames(*_newRecordImage, _newRecordSprites, loopTime).Clamp();
  }
  if (isBravo) {
    _bravoGroupObject->SetActive(true);
    SkeletalAnimUtility::SetAnimation(_bravoSkeleton, 0, "intro", false);
  }
  // Waited with or without a bravo.
  co_await Seconds(_bravoWaitTime);
}

// The top bar comes in here, with or without a bonus.
Task IngameResultUI::RevealBonusGold(GameModeType gameMode, int bonus) {
  if (bonus > 0) {
    _bonusRewardGroup->Appear(bonus);
    co_await Seconds(kAfterBonusBadge);
  }
  _topAppearMoveObject->AppearAction();
  co_await Seconds(_topAppearMoveObject->DurationTime() + kAfterTopBar);

  // Outside the endless mode a run without a bonus ends the step here. With a bonus, the unlock
  // popup comes first and the gold flies after it has closed. If no popup can be created, the gold
  // flies at once.
  if (gameMode != GameModeType::EndlessTileMode) {
    if (bonus <= 0) co_return;
    co_await Seconds(kBeforePopup);
    if (auto* popup = SpeedUpChallengeUnlockPopupUI::CreatePopup()) {
      popup->Open(bonus, {this, &IngameResultUI::CloseOtherPopupUI});
      Task closed = WaitForOtherPopup();
      co_await closed;
    }
  }
  Task flight = _goodsBar->GetPointAnimation(0, bonus);
  co_await flight;
}

Task IngameResultUI::RevealBoxesAndExp(std::vector<int> boxes, int exp) {
  if (!boxes.empty()) {
    co_await Seconds(kBeforePopup);
    if (auto* popup = BonusBoxOpenPopupUI::CreatePopup()) {
      popup->Open(boxes, {this, [this](int gold) {
                            // Stored before the flag is cleared, so the amount is there when the
                            // waiting coroutine goes on.
                            boxGold_ = gold;
                            CloseOtherPopupUI();
                          }});
      Task closed = WaitForOtherPopup();
      co_await closed;
    }
  }
  // Runs with or without boxes, so experience is shown in both cases, together with the gold from
  // the boxes.
  Task flight = _goodsBar->GetPointAnimation(exp, boxGold_);
  co_await flight;
}

// The reveal goes on beneath this popup, which counts the gold up on a bar of its own.
Task IngameResultUI::RevealLevelUp(int rewardGold, int rewardAp) {
  co_await Seconds(kBeforePopup);
  if (auto* popup = LevelUpPopupUI::CreatePopup()) popup->Open(rewardGold, rewardAp);
  co_await Seconds(kAfterLevelUpOpens);
  // Brings the counter beneath the popup up to the saved amount, from which this reward was taken
  // off at the start.
  _goodsBar->_myGold->AddGold(rewardGold, false);
}

// The flag is raised here and not when a popup opens. Call this right after Open, with no wait
// between them, or a popup closed in the meantime would go unnoticed and the wait would not end.
Task IngameResultUI::WaitForOtherPopup() {
  _otherPopupOpen = true;
  while (_otherPopupOpen) co_await NextFrame();
}

}  // namespace Melvo
