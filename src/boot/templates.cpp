#include "boot/templates.h"

#include "scenes/loading_scene.h"
#include "screens/common/system/system_templates.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/popups/option_ui.h"
#include "screens/title/logo_scene.h"
#include "screens/title/title_scene.h"

namespace Melvo {

void RegisterTemplates() {
  DeclareScene(LogoScene::kInfo, BuildLogoScene);
  DeclareScene(TitleScene::kInfo, BuildTitleScene);
  DeclareScene(LoadingScene::kInfo, BuildLoadingScene);
  DeclareScene(IngameScene::kInfo, BuildIngameScene);
  DeclareScene(LobbyScene::kInfo, BuildLobby);
  Scenes().RegisterTemplate(std::string(OptionUI::RESOURCES_PATH), BuildOptionPopup);
  Scenes().RegisterTemplate(std::string(LevelUpPopupUI::RESOURCES_PATH), BuildLevelUpPopup);
  Scenes().RegisterTemplate(std::string(BonusBoxOpenPopupUI::RESOURCES_PATH), BuildBonusBoxOpenPopup);
  Scenes().RegisterTemplate(std::string(SpeedUpChallengeUnlockPopupUI::RESOURCES_PATH),
                            BuildSpeedUpChallengeUnlockPopup);
}

}  // namespace Melvo
