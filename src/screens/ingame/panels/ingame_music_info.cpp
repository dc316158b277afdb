/*
 * Fills the start panel with a song and its record, and turns the player's first valid choice into
 * a run or a return to the lobby. SetMusicInfo prepares the texts, Appear makes the panel
 * answerable, and _isValidClose is dropped as soon as a choice is accepted. Starting a run slides
 * the card away and closes the panel shortly afterwards.
 */
#include "screens/ingame/panels/ingame_music_info.h"

#include "app/global_value_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "fx/appear_disappear_move_object.h"
#include "scenes/scene_loader.h"
#include "screens/ingame/ingame_scene.h"

namespace Melvo {
namespace {

constexpr float kCloseDelay = 0.2f;

}  // namespace

// Puts neutral contents in place first, so an unknown song or one without a record never shows
// what an earlier song left behind.
void IngameMusicInfo::Init() {
  AddPopUpIInterface();
  _titleText->SetText("");
  _artistText->SetText("");
  _preScoreText->SetText("-");
  _pointGroup->Show(nullptr);
  _touchToPlayObject->SetActive(true);
}

void IngameMusicInfo::SetMusicInfo(int musicIndex) {
  Init();
  const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song) return;
  // A special stage with number 4 reads "S4. " before its title, any other "4. ".
  const char* prefix = song->StageType == StageType::Special ? "S" : "";
  _titleText->SetText(fmt::format("{}{}. {}", prefix, song->StageNum, song->Title()));
  _artistText->SetText(song->Artist());

  const GameData::MusicInfo* record = DataManager::MusicInfo().GetMusicInfo(musicIndex);
  if (!record) return;
  // A best score of zero keeps the dash.
  if (record->MaxScore > 0) _preScoreText->SetText(std::to_string(record->MaxScore));
  _pointGroup->Show(record);
}

void IngameMusicInfo::Appear() {
  GetNode().SetActive(true);
  _isValidClose = true;
  // Undoes the slide of an earlier Disappear.
  _musicInfoGroup->transform.position = _orgPosition;
}

void IngameMusicInfo::Disappear() {
  _musicInfoAppearDisappear->DisAppearAction();
  _isValidClose = false;
  // The node stays active for 0.2 s so that the slide can be seen; the flag above already blocks
  // further choices.
  Invoke([this] { Close(); }, kCloseDelay);
}

void IngameMusicInfo::Close() {
  RemovePopUpIInterface();
  _isValidClose = false;
  GetNode().SetActive(false);
}

void IngameMusicInfo::ClosePopUp(bool isUnconditional) {
  // Closing unconditionally stays in the scene, while the back key leaves for the lobby.
  if (isUnconditional) {
    Close();
  } else {
    OnClickReturnToHome();
  }
}

void IngameMusicInfo::OnClickClearModeStart() {
  _touchToPlayObject->SetActive(false);
  StartRun(GameModeType::EndlessTileMode);
}

// The panel gives one answer: once it is on its way out, a second finger neither starts nor leaves.
void IngameMusicInfo::StartRun(GameModeType mode) {
  if (!_isValidClose) return;
  // Stored before OnClickStart, so that the mode is in place when the run starts.
  GlobalValueUtility::Instance().GameMode = mode;
  IngameScene* scene = SceneCtr().GetScene<IngameScene>();
  if (!scene) return;
  Disappear();
  scene->OnClickStart();
}

void IngameMusicInfo::OnClickReturnToHome() {
  if (!_isValidClose) return;
  FadeOutTo(SceneType::Lobby);
  // Also clears _isValidClose, so a second press does not start another fade.
  Close();
}

void IngameMusicInfo::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickClearModeStart", &IngameMusicInfo::OnClickClearModeStart);
  handlers.Add("OnClickSpeedUpChallengeModeStart", &IngameMusicInfo::OnClickSpeedUpChallengeModeStart);
  handlers.Add("OnClickReturnToHome", &IngameMusicInfo::OnClickReturnToHome);
}

}  // namespace Melvo
