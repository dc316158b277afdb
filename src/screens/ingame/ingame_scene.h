#pragma once

#include <vector>

#include "scenes/scene_base.h"

namespace engine {
class Toggle;
}

namespace Melvo {

class AppearDisappearMoveObject;
class IngameMenu;
class MyGoods;

namespace Mode::Zirize {
class ZirizeGameMode;
}

// The scene in which a song is played. It has the play controller load the chosen song, and afterwards only
// passes on the start, the pause and the resume.
class IngameScene : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Ingame, "Ingame"};

  Link<Mode::Zirize::ZirizeGameMode> _gameMode;
  Link<IngameMenu> _menu;
  Link<Toggle> _autoPlayToggle;  // for developers; hidden when the scene starts
  Link<MyGoods> _myGoods;
  std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearMoveObject;  // slide in after the fade

  IngameScene() : SceneBase(kInfo) {}

  void OnClickStart();
  void OnClickUnPause();
  void OnClickAutoPlay(bool active);
  void OnClickGameExit();

  // For developers: each plays seven guitar samples in a row.
  void SoundTest1() { PlaySoundRun(68); }
  void SoundTest2() { PlaySoundRun(90); }
  void SoundTest3() { PlaySoundRun(101); }

  void ListHandlers(Handlers& handlers) override;

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  // A stray back key must not interrupt a run.
  void EscapeInput() override {}

  Task LoadAndShow();
  void PlaySoundRun(int firstSound);
};

void BuildIngameScene(Node& root);

}  // namespace Melvo
