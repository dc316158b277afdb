/*
 * Runs the head-up display as two regions. ChangeCenterState decides what the centre shows, and
 * ShowRightGroupAWhile opens one side counter for a time. A delayed change sits in a tween member
 * that is cleared before it is set again, so an old timer cannot undo a newer display. SetPoint
 * leaves the latest star or crown in _heldRank, from which Announce later builds its cheer.
 */
#include "screens/ingame/hud/play_score_ui.h"

#include "audio/sound_manager.h"
#include "engine/ui/text.h"
#include "fx/skeletal_anim_utility.h"
#include "fx/text_count_animation.h"
#include "screens/ingame/hud/speed_up_step_display.h"

namespace Melvo {
namespace {

// An announcement holds the centre this long,
constexpr float kAnnouncementSeconds = 2;
// or only this long when the player scores again.
constexpr float kShortestAnnouncementSeconds = 1.4f;

}  // namespace

void PlayScoreUI::Init() {
  ShowRank(false);
  // Announce adds "_Cheer" to this, so a player without a star or crown still gets a full name,
  // "Star_0_Cheer".
  _heldRank = "Star_0";
  ChangeCenterState(CenterTextType::Score, false);
  ActiveRightGroup(RightTextType::None);
  _scoreTextCountAnimation->Initialize();
  _bonusTextCountAnimation->Initialize();
  _bonusBoxTextCountAnimation->Initialize();
  StopEncoreAction();
  _speedUpGroup->Reset();
}

void PlayScoreUI::PointAppearAction() {
  if (_gameMode == GameModeType::ClearMode || _gameMode == GameModeType::EndlessTileMode) {
    ShowRank(true);
    PlayRank("Appear");
  } else if (_gameMode == GameModeType::SpeedUpChallengeMode) {
    _speedUpGroup->Appear();
  }
}

void PlayScoreUI::ShowRank(bool shown) {
  _rankSkeleton->GetNode().SetActive(shown);
  _rankBackdrop->GetNode().SetActive(shown);
}

void PlayScoreUI::PlayRank(std::string_view animation) {
  SkeletalAnimUtility::SetAnimation(_rankSkeleton, 0, animation, false);
  SkeletalAnimUtility::SetAnimation(_rankBackdrop, 0, animation, false);
}

void PlayScoreUI::SetScore(int score, bool isAnimation) {
  // A score during an announcement takes the centre back only after 1.4 seconds. At 1.0 the hidden
  // number is just set, without counting; at 1.5 the centre changes first, so the same call can
  // already count in view.
  if (_centerTextType != CenterTextType::Score &&
      Time().Now() - _lastScoreInActiveTime > kShortestAnnouncementSeconds) {
    ChangeCenterState(CenterTextType::Score, true);
  }
  _scoreTextCountAnimation->SetCount(score, isAnimation && _centerTextType == CenterTextType::Score);
}

void PlayScoreUI::SetPoint(PointType type, int value, bool isAutoScoreChange) {
  switch (type) {
    case PointType::Star:
    case PointType::Crown:
      // Two stars are held as "Star_2" and play "Star_2_Get" now; the bare name stays for the
      // cheer.
      _heldRank = fmt::format("{}_{}", type == PointType::Star ? "Star" : "Crown", value);
      PlayRank(_heldRank + "_Get");
      break;
    case PointType::SpeedUpStep: _speedUpGroup->CountTo(value); break;
    // Returns before the centre changes, so a point of another type leaves the score where it is.
    default: return;
  }
  ChangeCenterState(CenterTextType::StarPoint, isAutoScoreChange);
}

void PlayScoreUI::SetMessage(std::string msg, bool isAutoScoreChange) {
  ChangeCenterState(CenterTextType::Message, isAutoScoreChange);
  _playMsgText->SetText(std::move(msg));
}

void PlayScoreUI::ChangeCenterState(CenterTextType type, bool isAutoScoreChange) {
  _centerTextType = type;
  _playMsgText->GetNode().SetActive(type == CenterTextType::Message);
  _scoreTextCountAnimation->GetNode().SetActive(type == CenterTextType::Score);
  // The pending return goes first. A message that follows another after 1.5 seconds then gets its
  // own full 2 seconds, not the 0.5 that were left.
  _changeScoreTween.Clear();
  // Set again even when the same state repeats, as SetScore measures its wait from the latest
  // announcement.
  if (type != CenterTextType::Score) _lastScoreInActiveTime = Time().Now();
  if (isAutoScoreChange && (type == CenterTextType::StarPoint || type == CenterTextType::Message)) {
    _changeScoreTween = tween::DelayedCall(*this, kAnnouncementSeconds,
                                           [this] { ChangeCenterState(CenterTextType::Score, true); });
  }
}

void PlayScoreUI::AddBonusPoint(int getPoint, bool isAnimation) {
  SoundManagerEntryExtension::Play(FXSound::BonusTime_Get_Gold);
  SetBonusPoint(_bonusPoint + getPoint, isAnimation);
}

void PlayScoreUI::SetBonusPoint(int point, bool isAnimation) {
  ShowRightGroupAWhile(RightTextType::BonusPoint);
  _bonusPoint = point;
  _bonusTextCountAnimation->SetCount(point, isAnimation);
}

void PlayScoreUI::AddBonusBox(int getCount, bool isAnimation) {
  SetBonusBox(_bonusBoxCount + getCount, isAnimation);
}

void PlayScoreUI::SetBonusBox(int count, bool isAnimation) {
  ShowRightGroupAWhile(RightTextType::BonusBox);
  _bonusBoxCount = count;
  _bonusBoxTextCountAnimation->SetCount(count, isAnimation);
}

void PlayScoreUI::ActiveRightGroup(RightTextType type) {
  _bonusGroup->SetActive(type == RightTextType::BonusPoint);
  _bonusBoxGroup->SetActive(type == RightTextType::BonusBox);
}

void PlayScoreUI::ShowRightGroupAWhile(RightTextType type) {
  ActiveRightGroup(type);
  // Each gain restarts the delay, so the counter stays open until _bonusActiveTime has passed
  // since the last one.
  _hideRightGroupTween.Clear();
  _hideRightGroupTween =
      tween::DelayedCall(*this, _bonusActiveTime, [this] { ActiveRightGroup(RightTextType::None); });
}

// What the player holds takes the score's place meanwhile.
void PlayScoreUI::Announce(std::string_view animation, FXSound sound) {
  // None hides both the score and the message and starts no timer, so the centre stays without
  // them until SetScore takes it back or another state is set.
  ChangeCenterState(CenterTextType::None, false);
  SoundManagerEntryExtension::Play(sound);
  SkeletalAnimUtility::SetAnimation(_announcementSkeleton, 0, animation, false);
  PlayRank(_heldRank + "_Cheer");
}

void PlayScoreUI::StartEncoreBonusAction() {
  Announce("Change_Bonus", FXSound::BravoEncore);
  _bravoTween.Clear();
  _bravoTween = tween::DelayedCall(*this, _bravoEffectDelay, [this] { _bravoEffectObject->SetActive(true); });
}

void PlayScoreUI::StartChangePhaseAction() {
  Announce("Change_Phase", FXSound::ChangePhase);
  _phaseCaption->SetActive(true);
}

void PlayScoreUI::StopEncoreAction() {
  // An effect that is still waiting out its delay would otherwise switch itself on after being
  // hidden here.
  _bravoTween.Clear();
  _bravoEffectObject->SetActive(false);
  _phaseCaption->SetActive(false);
}

}  // namespace Melvo
