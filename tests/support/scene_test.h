#pragma once

#include "scenes/scene_base.h"
#include "support/engine_test.h"
#include "ui/dialogs/message_box.h"

namespace testing_support {

// A scene that does nothing of its own but remember what it was told.
class BareScene : public Melvo::SceneBase {
 public:
  using SceneBase::SceneBase;

  void NextSceneProgress(float progress) override { onProgress(progress); }
  bool IsDone() const { return _sceneDone; }

  engine::Callback<void(float)> onProgress;
};

// The five scenes without their screens, each with a fade that leads to its loader, and the shared dialogs
// without their art. It starts at rest in the title scene.
class SceneTest : public EngineTest {
 protected:
  static constexpr float kFadeTime = 0.5f;

  SceneTest();

  static BareScene& Scene() { return *Melvo::SceneCtr().GetScene<BareScene>(); }
  static Melvo::MessageBox& Box() { return *Melvo::MessageBox::Instance(); }
  // What the message box says; empty while it is hidden.
  static std::string ShownMessage();
  void PressBack();
};

}  // namespace testing_support
