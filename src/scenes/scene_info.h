#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/prelude.h"

namespace Melvo {

enum class SceneType { None = 0, Logo = 1, Title = 2, Lobby = 3, Ingame = 4, Sync = 5, Loading = 6, Max = 7 };

// What a scene class says about itself, as `static constexpr SceneInfoAttribute kInfo`.
struct SceneInfoAttribute {
  SceneType sceneType = SceneType::None;
  std::string_view sceneName;
};

using SceneTable = std::map<SceneType, std::string>;

// Makes a scene loadable: enters it in the runtime's SceneTable and registers its template.
// A second scene of one type throws.
void DeclareScene(SceneInfoAttribute info, Template build);

}  // namespace Melvo
