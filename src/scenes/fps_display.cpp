/*
 * Averages the frame time in Update, and Report turns it into text while the component is enabled;
 * UseFPS decides in Awake whether the node is active.
 */
#include "scenes/fps_display.h"

#include "app/global_value_utility.h"
#include "content/bundles/asset_bundle_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Melvo {
namespace {

constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::Awake() {
  InstanceSlot<FPSDisplay>() = this;
  GetNode().SetActive(GlobalValueUtility::Instance().UseFPS);
}

// Moves a tenth of the way each frame: from 0.020, a frame of 0.120 gives 0.030.
void FPSDisplay::Update() { deltaTime = Lerp(deltaTime, Time().UnscaledDelta(), kSmoothing); }

Task FPSDisplay::Report() {
  // The task ends once the node has no Text.
  while (Text* txt = GetNode().Get<Text>()) {
    txt->SetText(fmt::format("{:.1f} ms ({:.0f} fps Tween Count : {}, {})", deltaTime * 1000,
                             deltaTime > 0 ? 1 / deltaTime : 0, tween::RunningCount(),
                             AssetBundleManager::Instance().LoadedAssetBundles().size()));
    co_await Seconds(1);
  }
}

}  // namespace Melvo
