/*
 * Leads from the developer panel to other screens. Both handlers ask IsSceneInTransition only
 * after ConfirmBtn, because confirming a changed server calls SceneLoad itself, and neither a
 * second load nor a popup should follow that.
 */
#include "screens/developer/developer_menu.h"

#include "scenes/scene_loader.h"
#include "screens/promotion/more_game_ui.h"

namespace Melvo {

void DeveloperMenu::OpenScene(const std::string& name) {
  panel->ConfirmBtn();
  if (!IsSceneInTransition()) Scenes().Load(name);
}

void DeveloperMenu::OpenMoreGames() {
  panel->ConfirmBtn();
  if (IsSceneInTransition()) return;
  // One that never got its list is still open, though hidden.
  if (MoreGameUI* waiting = MoreGameUI::Instance()) waiting->Close();
  if (MoreGameUI* popup = MoreGameUI::CreatePopup()) popup->Open({});
}

void DeveloperMenu::ListHandlers(Handlers& handlers) {
  handlers.Add("OpenScene", &DeveloperMenu::OpenScene);
  handlers.Add("OpenMoreGames", &DeveloperMenu::OpenMoreGames);
}

}  // namespace Melvo
