#include "boot/templates.h"

#include "scenes/loading_scene.h"
#include "screens/common/system/system_templates.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/title/logo_scene.h"
#include "screens/title/title_scene.h"

namespace Melvo {

void RegisterTemplates() {
  DeclareScene(LogoScene::kInfo, BuildLogoScene);
  DeclareScene(TitleScene::kInfo, BuildTitleScene);
  DeclareScene(LoadingScene::kInfo, BuildLoadingScene);
  DeclareScene(LobbyScene::kInfo, BuildLobby);
}

}  // namespace Melvo
