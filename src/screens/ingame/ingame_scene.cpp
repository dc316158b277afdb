#include "screens/ingame/ingame_scene.h"

#include "app/common_utility.h"
#include "app/global_value_utility.h"
#include "app/waits.h"
#include "engine/ui/controls/toggle.h"
#include "fx/appear_disappear_move_object.h"
#include "play/run/zirize_game_mode.h"
#include "play/tiles/auto_play_utility.h"
#include "scenes/fade_in_out.h"
#include "scenes/scene_loader.h"
#include "screens/ingame/panels/ingame_menu.h"
#include "ui/dialogs/message_box.h"

namespace Melvo {
namespace {

constexpr int kTestSoundCount = 7;
constexpr float kTestSoundGap = 0.2f;
constexpr float kTestSoundLength = 2;
constexpr float kTestSoundRest = 0.1f;

Task PlayTestSound(FXSound sound, float delay) {
  co_await Seconds(delay);
  PooledAudio* loan = SoundManager::Instance().TakePlay(sound);
  if (!loan) co_return;
  co_await Seconds(kTestSoundLength);
  loan->Value()->SetVolume(0);
  co_await Seconds(kTestSoundRest);
  loan->Release();
}

}  // namespace

void IngameScene::Start() {
  SceneBase::Start();
  StartTask(LoadAndShow());
}

Task IngameScene::LoadAndShow() {
  _autoPlayToggle->GetNode().SetActive(false);
  TaskOf<bool> load = _gameMode->LoadGameData(GlobalValueUtility::Instance().PlayMusicIndex);
  const bool loaded = co_await load;
  if (!loaded) {
    // The message that says why would go with the scene. The screen is still covered, so nothing fades.
    while (MessageBox::Instance() && !MessageBox::Instance()->IsEmpty()) co_await NextFrame();
    SceneLoader::Instance()->SceneLoad();
    co_return;
  }

  FadeInOut& fade = *FadeInOut::Instance();
  fade.FadeIn();
  co_await WaitSecond::Get(fade._fadeDurationTime);
  for (AppearDisappearMoveObject* decoration : _appearDisappearMoveObject) decoration->AppearAction();
}

// The open menu holds the run already. With the pause panel on top of it, either would resume play under the
// other.
void IngameScene::OnApplicationPause(bool paused) {
  SceneBase::OnApplicationPause(paused);
  if (!paused && !_menu->IsOpen() && !IsSceneInTransition()) _gameMode->ZirizeGamePause();
}

void IngameScene::OnClickStart() { StartTask(_gameMode->ZirizeGameStart()); }

void IngameScene::OnClickUnPause() { _gameMode->ZirizeGameUnPause(); }

void IngameScene::OnClickAutoPlay(bool active) { AutoPlayUtility::Instance().IsAutoPlay = active; }

void IngameScene::OnClickGameExit() { application::Quit(); }

// On the game manager, so that every source goes back to its pool even if the scene is left.
void IngameScene::PlaySoundRun(int firstSound) {
  for (int i = 0; i < kTestSoundCount; ++i) {
    CommonUtility::StartTask(PlayTestSound(static_cast<FXSound>(firstSound + i), (i + 1) * kTestSoundGap));
  }
}

void IngameScene::ListHandlers(Handlers& handlers) {
  SceneBase::ListHandlers(handlers);
  handlers.Add("OnClickStart", &IngameScene::OnClickStart);
  handlers.Add("OnClickUnPause", &IngameScene::OnClickUnPause);
  handlers.Add("OnClickAutoPlay", &IngameScene::OnClickAutoPlay);
  handlers.Add("OnClickGameExit", &IngameScene::OnClickGameExit);
  handlers.Add("SoundTest1", &IngameScene::SoundTest1);
  handlers.Add("SoundTest2", &IngameScene::SoundTest2);
  handlers.Add("SoundTest3", &IngameScene::SoundTest3);
}

}  // namespace Melvo
