/*
 * Runs the lobby from entry to exit. Start launches a task that loads the song previews, starts
 * the music, prepares the pages, fades in and slides in the bars, each step waiting for the one
 * before. Only then does the scene report itself as loaded and offer the first-login popup.
 * Destroying the scene stops the music and drops the preview bundles.
 */
#include "screens/lobby/lobby_scene.h"

#include <algorithm>

#include "app/waits.h"
#include "content/bundles/asset_bundle_manager.h"
#include "data/rules/music_info_utility.h"
#include "data/state/data_manager.h"
#include "play/zirize_game_mode_utililty.h"
#include "scenes/fade_in_out.h"
#include "scenes/scene_loader.h"
#include "screens/lobby/popups/option_ui.h"

namespace Melvo {

using namespace Mode::Zirize;

void LobbyScene::Start() {
  SceneBase::Start();
  StartTask(StartLobbyScene());
}

void LobbyScene::OnDestroy() {
  // Still null if the scene goes away before the previews have loaded. The source is stopped
  // before the pooled entry is given back.
  if (_lobbyBGM) {
    if (AudioSource* source = _lobbyBGM->Value()) source->Stop();
    _lobbyBGM->Release();
  }
  ZirizeGameModeUtililty::StopPrevMusic();
  ZirizeGameModeUtililty::ClearPrecvMusicBundle();
  SceneBase::OnDestroy();
}

Task LobbyScene::StartLobbyScene() {
  Task previews = LoadBundle();
  co_await previews;

  _lobbyBGM = SoundManager::Instance().TakePlayMusic(FXSound::Default_BGM);
  // Must come before SetBottomMenu: Init moves every page aside and hides it, which would undo the
  // selection of the music page.
  _lobbyMenuController->Init();
  SetBottomMenu();
  FadeInOut::Instance()->FadeIn();
  co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);

  for (const auto& object : _appearDisappearObject) object->AppearAction();
  // All the slides start together, so the longest one is enough: two bars of 0.2 seconds each need
  // 0.2, not 0.4.
  co_await WaitSecond::Get(AppearDisAppearMaxdurationTime());

  _sceneLoadedDone = true;
  OpenStartMusicPop();
}

Task LobbyScene::LoadBundle() {
  std::vector<std::string> names;
  for (const MusicInfoCSVData& song : MusicInfoUtility::MusicInfoTableData()) {
    std::string name =
        fmt::format("{}/{}", ZirizeGameModeUtililty::MEDIA_RESOUCE_PATH, song.PrevMusicBundleName);
    // Songs may share a preview bundle, so each name is requested once.
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  if (names.empty()) co_return;
  Task load = AssetBundleManager::Instance().LoadCommonBundle(std::move(names));
  co_await load;
}

float LobbyScene::AppearDisAppearMaxdurationTime() const {
  float longest = 0;
  for (const auto& object : _appearDisappearObject) longest = std::max(longest, object->DurationTime());
  return longest;
}

void LobbyScene::OpenStartMusicPop() {
  if (DataManager::PlayerInfo().IsFirstLogin) _startMusicPop->OpenPop();
}

void LobbyScene::OnClickOption() {
  if (OptionUI* popup = OptionUI::CreatePopup()) popup->Open();
}

void LobbyScene::OnClickIngameScene() { FadeOutTo(SceneType::Ingame); }

void LobbyScene::ListHandlers(Handlers& handlers) {
  SceneBase::ListHandlers(handlers);
  handlers.Add("OnClickOption", &LobbyScene::OnClickOption);
  handlers.Add("OnClickIngameScene", &LobbyScene::OnClickIngameScene);
}

}  // namespace Melvo
