#pragma once

#include "scenes/fade_in_out.h"
#include "scenes/scene_loader.h"

namespace Melvo::kit {

struct SceneFrameParts {
  Ref<FadeInOut> fade;
  Ref<SceneLoader> loader;
};

// What every scene has: a fade that covers it at first, and a loader that the end of a fade-out sets off.
// Add it before anything that uses either while it wakes.
SceneFrameParts SceneFrame(Node& sceneRoot);

}  // namespace Melvo::kit
