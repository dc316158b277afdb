/*
 * Declares bare scenes for logo, title, lobby and ingame beside the real loading scene, then loads
 * the title and runs two frames before the test body begins. In a bare scene, the end of a
 * fade-out calls SceneLoad on the loader that sits beside the scene component. The builders fill
 * in the parts that the fades and dialogs refer to.
 */
#include "support/scene_test.h"

#include "app/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/fade_in_out.h"
#include "scenes/loading_scene.h"
#include "scenes/scene_loader.h"
#include "ui/dialogs/instance_message.h"
#include "ui/dialogs/loading_block.h"

namespace testing_support {
namespace {

using namespace Melvo;

// Returns the fade so that the caller can bind what follows its end.
FadeInOut& AddFade(Node& root, float seconds) {
  Node& node = root.AddChild("Fade");
  auto& fade = node.Add<FadeInOut>();
  fade._fadeImage = node.Add<Image>();
  fade._fadeDurationTime = seconds;
  return fade;
}

// Icons, text and button groups all hang under the message group, whose active state ShownMessage
// takes as the sign that the box is open.
void BuildMessageBox(Node& root) {
  auto& box = root.Add<MessageBox>();
  box._back = root.AddChild();
  box._back->Add<Image>();
  Node& panel = *(box._messageGroup = root.AddChild());
  box._exitBtnImage = panel.AddChild().Add<Image>();
  box._progressImage = panel.AddChild().Add<Image>();
  box._notifyText = panel.AddChild().Add<Text>();
  box._confirmBtsGroup = panel.AddChild();
  box._cancelBtsGroup = panel.AddChild();
  box._confirmText = box._confirmBtsGroup->Add<Text>();
  box._cancelText = box._cancelBtsGroup->Add<Text>();
}

void BuildToast(Node& root) {
  auto& toast = root.Add<InstanceMessage>();
  toast._uiGroup = root.AddChild();
  toast._messageText = toast._uiGroup->Add<Text>();
  toast._alphaObjectList = {toast._messageText};
}

}  // namespace

SceneTest::SceneTest() {
  const SceneInfoAttribute scenes[] = {{SceneType::Logo, "Logo"},
                                       {SceneType::Title, "Title"},
                                       {SceneType::Lobby, "Lobby"},
                                       {SceneType::Ingame, "Ingame"}};
  for (const SceneInfoAttribute info : scenes) {
    // `info` is captured by value, because the builder is kept for later loads, when the loop
    // variable and the array are gone.
    DeclareScene(info, [info](Node& root) {
      Node& node = root.AddChild("Scene");
      node.Add<BareScene>(info);
      AddFade(root, kFadeTime)._fadeOutEnd.Add(Bind(node.Add<SceneLoader>(), "SceneLoad"));
      root.AddChild("MessageBox", BuildMessageBox);
      root.AddChild("Toast", BuildToast);
      Node& block = root.AddChild("LoadingBlock");
      block.Add<LoadingBlockUI>().objLock = block.AddChild();
    });
  }
  DeclareScene(LoadingScene::kInfo, [](Node& root) {
    root.AddChild("Scene").Add<LoadingScene>();
    // Nothing is bound to the end of this fade, unlike those of the bare scenes.
    AddFade(root, kFadeTime);
  });
  GameManager::Instance();
  Scenes().Load("Title");
  Frames(2);
}

std::string SceneTest::ShownMessage() {
  return Box()._messageGroup->IsActiveSelf() ? Box()._notifyText->GetText() : "";
}

void SceneTest::PressBack() {
  host.PressKey(Key::Back);
  // Runs on after the key, so the game has acted on it by the time the test looks.
  Frames();
}

}  // namespace testing_support
