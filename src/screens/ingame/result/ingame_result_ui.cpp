/*
 * Drives the results screen from opening to exit. Open resets the screen, looks the song up and
 * hands the rest to the OpenAnimation task. The buttons bound in ListHandlers then either flip the
 * like state in place or leave for the lobby or another song. Leaving by a button runs Close,
 * which silences what the reveal may still have going.
 */
#include "screens/ingame/result/ingame_result_ui.h"

#include "app/global_value_utility.h"
#include "data/bus/play_data_manager.h"
#include "data/rules/music_info_utility.h"
#include "engine/ui/image.h"
#include "fx/appear_disappear_move_object.h"
#include "fx/skeletal_anim_utility.h"
#include "scenes/scene_loader.h"
#include "screens/common/start_song.h"
#include "screens/ingame/result/bonus_badge.h"
#include "services/analytics_manager.h"

namespace Melvo {

void IngameResultUI::Open(GameModeType gameMode, int speedUpStep, const RunResult& result) {
  GetNode().SetActive(true);
  AddPopUpIInterface();
  Init();
  _baseMusicInfo = MusicInfoUtility::GetMusicInfoData(result.musicIndex);
  if (!_baseMusicInfo) return;

  // The task takes its own copy of the result, so it does not depend on the caller's reference
  // staying alive.
  StartTask(OpenAnimation(gameMode, speedUpStep, result));
  AnalyticsManager::Instance().LogEvent("PlayMusic_End", {{"MusicIndex", std::to_string(result.musicIndex)},
                                                          {"GetStarCount", std::to_string(result.getStar)},
                                                          {"GetCrownCount", std::to_string(result.getCrown)},
                                                          {"Score", std::to_string(result.score)},
                                                          {"SpeedUpStep", std::to_string(speedUpStep)}});
}

void IngameResultUI::Init() {
  _resultRankSkeleton->GetNode().SetActive(false);
  _speedUpGroup->SetActive(false);
  _speedUpStempGroup->SetActive(false);
  _scoreGroup->SetActive(false);
  _newRecordImage->GetNode().SetActive(false);
  _bravoGroupObject->SetActive(false);
  _bonusRewardGroup->GetNode().SetActive(false);
  _topAppearMoveObject->DisAppearAction(0);
  for (const auto& row : _lastAppearMoveObject) row->DisAppearAction(0);
}

// An unconditional close only tidies up and changes no scene. Otherwise the request counts as a
// press of the lobby button, and is ignored while _isValidClose is false.
void IngameResultUI::ClosePopUp(bool isUnconditional) {
  if (isUnconditional) {
    Close();
  } else if (_isValidClose) {
    OnClickLobby();
  }
}

void IngameResultUI::OnClickLobby() {
  if (IsSceneInTransition()) return;
  FadeOutTo(SceneType::Lobby);
  Close();
}

void IngameResultUI::OnClickNextStage() {
  // On false from StartSong the screen stays open, so the player can still choose another way out.
  if (_nextMusicIndex != kNoNextStage && StartSong(_nextMusicIndex, "ResultPop_NextStage")) Close();
}

void IngameResultUI::OnClickRestart() {
  if (StartSong(GlobalValueUtility::Instance().PlayMusicIndex, "ResultPop_ReStart")) Close();
}

void IngameResultUI::OnClickLike() {
  // Writes the opposite of the cached flag. UpdateLikeBtnUI then reads the state back, and the
  // next press flips from there.
  PlayDataManager::Instance().Lobby().UpdateMusicIsLike(_baseMusicInfo->Index, !_isLike);
  UpdateLikeBtnUI();
}

void IngameResultUI::UpdateLikeBtnUI() {
  _isLike = MusicInfoUtility::IsLiked(_baseMusicInfo->Index);
  _likeOnBtnObject->SetActive(_isLike);
  _likeOffBtnObject->SetActive(!_isLike);
}

void IngameResultUI::Close() {
  StopFanfare();
  newRecordLoop_.Clear();
  RemovePopUpIInterface();
}

void IngameResultUI::StopFanfare() {
  // The pointer is emptied before Release, so Close followed by OnDestroy releases the fanfare
  // once.
  if (fanfare_) std::exchange(fanfare_, nullptr)->Release();
}

void IngameResultUI::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickLobby", &IngameResultUI::OnClickLobby);
  handlers.Add("OnClickNextStage", &IngameResultUI::OnClickNextStage);
  handlers.Add("OnClickRestart", &IngameResultUI::OnClickRestart);
  handlers.Add("OnClickLike", &IngameResultUI::OnClickLike);
}

}  // namespace Melvo
