#pragma once

#include "scenes/scene_base.h"

namespace Melvo {

// Stands between two scenes: it fades in while the registry's NextSceneType loads.
class LoadingScene : public SceneBase {
 public:
  static constexpr SceneInfoAttribute kInfo{SceneType::Loading, "Loading"};

  LoadingScene() : SceneBase(kInfo) {}

 private:
  void Start() override;
  Task LoadNextScene();
};

// Makes the Text on its node say "Loading", with growing dots.
class LoadingTextCtrl : public Component {
 private:
  void OnEnable() override { _textAnimationTask = StartTask(Animate()); }
  void OnDisable() override { _textAnimationTask.Stop(); }
  Task Animate();

  TaskHandle _textAnimationTask;
};

}  // namespace Melvo
