/*
 * Carries a scene change from its request to the scene controller. FadeOutTo stores the target and
 * starts the fade; SceneLoad, run through the handler name registered here, makes the change.
 */
#include "scenes/scene_loader.h"

#include "engine/ui/image.h"
#include "scenes/fade_in_out.h"
#include "scenes/scene_base.h"

namespace Melvo {

void SceneLoader::SceneLoad() {
  // The flag is never reset here, so IsSceneInTransition stays true for this loader from then on.
  if (std::exchange(_isSceneLoad, true)) return;
  if (_rayCastImage) _rayCastImage->SetEnabled(true);
  if (_useLoadScene) {
    SceneCtr().LoadLoadingScene(_loadingSceneType, _loadsceneType, _useAsync, _loadSceneMode);
  } else {
    SceneCtr().LoadScene(_loadsceneType, _useAsync, _loadSceneMode);
  }
}

void SceneLoader::ListHandlers(Handlers& handlers) { handlers.Add("SceneLoad", &SceneLoader::SceneLoad); }

void FadeOutTo(SceneType target) {
  // The target comes first, because SceneLoad reads it when it runs.
  InstanceSlot<SceneLoader>()->_loadsceneType = target;
  InstanceSlot<FadeInOut>()->FadeOut();
}

bool IsSceneInTransition() {
  const FadeInOut* fade = FadeInOut::Instance();
  const SceneLoader* loader = SceneLoader::Instance();
  return (fade && fade->IsFade()) || (loader && loader->IsSceneLoad());
}

}  // namespace Melvo
