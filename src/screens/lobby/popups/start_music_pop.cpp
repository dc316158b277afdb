#include "screens/lobby/popups/start_music_pop.h"

#include "data/rules/music_info_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "screens/common/start_song.h"
#include "ui/dialogs/tween_animation_utility.h"

namespace Melvo {
namespace {

constexpr int kFirstSong = 1;
constexpr std::string_view kLocation = "First Play";

}  // namespace

void StartMusicPop::OpenPop() {
  GetNode().SetActive(true);
  Init();
  AddPopUpIInterface();
  TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void StartMusicPop::Init() {
  if (const auto* song = MusicInfoUtility::GetMusicInfoData(kFirstSong)) _musicTitle->SetText(song->Title());
}

void StartMusicPop::Close() {
  RemovePopUpIInterface();
  TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                         [this] { GetNode().SetActive(false); });
}

void StartMusicPop::ClosePopUp(bool isUnconditional) {
  if (isUnconditional) Close();
}

void StartMusicPop::OnClickPlay() {
  EnterSong(kFirstSong);
  DataManager::PlayerInfo().SetFirstLogin(false);
  OffLineDataManager::Instance().SaveGameData();
  LogSongStart("PlayMusic_Start", kFirstSong, kLocation);
  LogSongStart("FirstPlay_Start", kFirstSong, kLocation);
}

void StartMusicPop::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickPlay", &StartMusicPop::OnClickPlay);
}

}  // namespace Melvo
