/*
 * Builds one canvas-filling image that the fade and the loader share, and binds the fade's
 * _fadeOutEnd to the loader's "SceneLoad", so the loading waits until the cover is opaque.
 */
#include "screens/common/scene_frame.h"

#include "screens/common/kit.h"

namespace Melvo::kit {

SceneFrameParts SceneFrame(Node& sceneRoot) {
  Node& node = MakeCanvas(sceneRoot.AddChild("Fade"), kFadeOrder);
  Image& cover = Picture(node, {}, {.size = kFillParent});
  cover.raycastTarget = true;

  auto& loader = node.Add<SceneLoader>();
  loader._rayCastImage = cover;
  auto& fade = node.Add<FadeInOut>();
  fade._fadeImage = cover;
  fade._fadeDurationTime = kFadeTime;
  fade._defaultColor = kEspresso;
  fade._fadeOutEnd.Add(Bind(loader, "SceneLoad"));
  return {fade, loader};
}

}  // namespace Melvo::kit
