#pragma once

#include <vector>

#include "audio/sound_manager.h"
#include "fx/appear_disappear_move_object.h"
#include "scenes/scene_base.h"
#include "screens/lobby/menu/bottom_menu.h"
#include "screens/lobby/menu/lobby_menu_controller.h"
#include "screens/lobby/popups/start_music_pop.h"

namespace Melvo {

// The scene between runs: four pages side by side, between a bar of counters and the bottom menu.
class LobbyScene : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Lobby, "Lobby"};

  // These slide in after the fade.
  std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
  Link<BottomMenu> _bottomMenuUi;
  Link<LobbyMenuController> _lobbyMenuController;
  Link<StartMusicPop> _startMusicPop;

  LobbyScene() : SceneBase(kInfo) {}

  bool LoadedDone() const override { return _sceneLoadedDone; }
  bool IsValidSelectMenu() const { return !_lobbyMenuController->IsMoveMenu(); }
  float AppearDisAppearMaxdurationTime() const;

  void SetBottomMenu() { _bottomMenuUi->Init(BottomMenuType::BM_Music); }
  void SelectBottomMenu(LobbyMenuType menu) { _lobbyMenuController->SelectMenu(menu, true); }
  // Only for a player who has never played.
  void OpenStartMusicPop();

  void OnClickOption();
  void OnClickIngameScene();
  void ListHandlers(Handlers& handlers) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Task StartLobbyScene();
  Task LoadBundle();

  bool _sceneLoadedDone = false;
  PooledAudio* _lobbyBGM = nullptr;
};

void BuildLobby(Node& root);

}  // namespace Melvo
