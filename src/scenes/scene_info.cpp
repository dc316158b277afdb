/*
 * Enters a scene's type in the table before registering its template, so a taken type throws with
 * no template registered.
 */
#include "scenes/scene_info.h"

#include <stdexcept>

namespace Melvo {

void DeclareScene(SceneInfoAttribute info, Template build) {
  if (!Service<SceneTable>().emplace(info.sceneType, info.sceneName).second) {
    throw std::logic_error(fmt::format("the type of the scene \"{}\" is taken", info.sceneName));
  }
  Scenes().RegisterScene(std::string(info.sceneName), std::move(build));
}

}  // namespace Melvo
