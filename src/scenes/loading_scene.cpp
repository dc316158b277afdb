/*
 * Runs a loading screen: one task fades in and starts the asynchronous load of the next scene,
 * while another cycles the label's text.
 */
#include "scenes/loading_scene.h"

#include "app/waits.h"
#include "engine/ui/text.h"
#include "scenes/fade_in_out.h"

namespace Melvo {
namespace {

struct LoadingText {
  const char* text;
  float seconds;
};
constexpr LoadingText kLoadingTexts[] = {
    {"Loading", 0.1f}, {"Loading.", 0.1f}, {"Loading..", 0.1f}, {"Loading...", 1}};

}  // namespace

void LoadingScene::Start() {
  SceneBase::Start();
  StartTask(LoadNextScene());
}

Task LoadingScene::LoadNextScene() {
  // FadeInOut fills this slot in its Awake, so one must exist by now.
  InstanceSlot<FadeInOut>()->FadeIn();
  co_await NextFrame();
  SceneCtr().LoadScene(SceneCtr().NextSceneType, /*async=*/true);
}

Task LoadingTextCtrl::Animate() {
  const Ref<Text> label = GetNode().Get<Text>();
  // One round takes 0.1 + 0.1 + 0.1 + 1 = 1.3 seconds; OnDisable stops the task.
  for (;;) {
    for (const LoadingText& step : kLoadingTexts) {
      label->SetText(step.text);
      co_await WaitSecond::Get(step.seconds);
    }
  }
}

}  // namespace Melvo
