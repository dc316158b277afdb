/*
 * Ties scene names and template paths to the functions that build them, so that a screen can be
 * asked for by its key alone. Scenes with a kInfo go through DeclareScene, those with a bare
 * kScene name through RegisterScene, and popups through RegisterTemplate. Game's constructor calls
 * RegisterTemplates just before it loads the logo scene.
 */
#include "boot/templates.h"

#include "scenes/loading_scene.h"
#include "screens/common/system/system_templates.h"
#include "screens/developer/ads_test_script.h"
#include "screens/developer/lobby_ad_test.h"
#include "screens/ingame/ingame_scene.h"
#include "screens/ingame/result/bonus_box_open_popup_ui.h"
#include "screens/ingame/result/level_up_popup_ui.h"
#include "screens/ingame/result/speed_up_challenge_unlock_popup_ui.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/popups/option_ui.h"
#include "screens/promotion/more_game_ui.h"
#include "screens/sdk_samples/zr_example.h"
#include "screens/sdk_samples/zr_menus.h"
#include "screens/title/logo_scene.h"
#include "screens/title/title_scene.h"

namespace Melvo {
namespace {

// Only the developer panel leads to these.
void RegisterDeveloperScreens() {
  // The key comes from the popup's own class, so a changed path needs no change here.
  Scenes().RegisterTemplate(std::string(MoreGameUI::RESOURCES_PATH), BuildMoreGamePopup);
  Scenes().RegisterScene(std::string(LobbyAdTest::kScene), BuildLobbyAdTest);
  Scenes().RegisterScene(std::string(AdsTestScript::kScene), BuildAdsTest);
  Scenes().RegisterScene(std::string(ZRExampleBase::kScene), BuildExampleScene);
  Scenes().RegisterScene(std::string(ZRWSAExample::kScene), BuildWSAExampleScene);
  Scenes().RegisterScene(std::string(ZRIOSExample::kScene), BuildIOSExampleScene);
  Scenes().RegisterScene(std::string(ZRMenuScript::kScene), BuildSampleScene);
  Scenes().RegisterScene(std::string(ZRAnotherMenuScript::kScene), BuildSampleAnotherScene);
}

}  // namespace

void RegisterTemplates() {
  // Runs with or without --developer; that option is not looked at here.
  RegisterDeveloperScreens();
  // The builder is handed over, not called. Game loads this same kInfo's scene name next, so this
  // line must have run by then.
  DeclareScene(LogoScene::kInfo, BuildLogoScene);
  DeclareScene(TitleScene::kInfo, BuildTitleScene);
  DeclareScene(LoadingScene::kInfo, BuildLoadingScene);
  DeclareScene(IngameScene::kInfo, BuildIngameScene);
  DeclareScene(LobbyScene::kInfo, BuildLobby);
  // Popups are keyed by path, not by scene name. A new one that is made by its path needs a line
  // of its own here.
  Scenes().RegisterTemplate(std::string(OptionUI::RESOURCES_PATH), BuildOptionPopup);
  Scenes().RegisterTemplate(std::string(LevelUpPopupUI::RESOURCES_PATH), BuildLevelUpPopup);
  Scenes().RegisterTemplate(std::string(BonusBoxOpenPopupUI::RESOURCES_PATH), BuildBonusBoxOpenPopup);
  Scenes().RegisterTemplate(std::string(SpeedUpChallengeUnlockPopupUI::RESOURCES_PATH),
                            BuildSpeedUpChallengeUnlockPopup);
}

}  // namespace Melvo
