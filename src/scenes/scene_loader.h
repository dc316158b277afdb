#pragma once

#include "app/singleton.h"
#include "scenes/scene_info.h"

namespace engine {
class Image;
}

namespace Melvo {

// The way out of a scene. The scene's template binds SceneLoad to the end of its fade-out.
class SceneLoader : public CommonBehaviour {
 public:
  SceneType _loadsceneType = SceneType::None;
  bool _useAsync = false;
  LoadSceneMode _loadSceneMode = LoadSceneMode::Single;
  bool _useLoadScene = false;  // whether the way leads through `_loadingSceneType`
  SceneType _loadingSceneType = SceneType::Loading;
  Ref<Image> _rayCastImage;  // enabled to take every touch until the scene is gone

  // Null in a scene without a loader.
  static SceneLoader* Instance() { return InstanceSlot<SceneLoader>(); }

  bool IsSceneLoad() const { return _isSceneLoad; }
  // Only the first call counts: two fingers can end two fade-outs in one frame.
  void SceneLoad();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override { InstanceSlot<SceneLoader>() = this; }

  bool _isSceneLoad = false;
};

// Sets the loader's target and starts the fade-out: how a screen leaves its scene.
void FadeOutTo(SceneType target);

// Whether a fade runs or a scene change has started. Dialogs and the back key hold still meanwhile.
bool IsSceneInTransition();

}  // namespace Melvo
