/*
 * Turns a press on the bottom menu into a change of page. A press lights the chosen button first,
 * then passes the choice through the scene to the page controller. Init takes the same path but
 * skips the check for moving pages.
 */
#include "screens/lobby/menu/bottom_menu.h"

#include "app/global_value_utility.h"
#include "screens/lobby/lobby_scene.h"

namespace Melvo {

void BottomMenu::OnClickMenu(BottomMenuType type) {
  const auto* lobby = SceneCtr().GetScene<LobbyScene>();
  // The controller ignores a selection during a move, so lighting the button then would leave it
  // at odds with the page.
  if (lobby && lobby->IsValidSelectMenu()) SetMenuButton(type);
}

void BottomMenu::SetMenuButton(BottomMenuType type) {
  _selectMenuType = type;
  // Whichever page was last seen, the lobby opens on the songs.
  GlobalValueUtility::Instance().gSelectedBottomMenu = BottomMenuType::BM_Music;
  for (const BottomIconInfo& icon : _bottonIconInfo) {
    icon.OnIcon->SetActive(icon.MenuType == type);
    icon.OffIcon->SetActive(icon.MenuType != type);
  }
  DoAction(type);
}

void BottomMenu::DoAction(BottomMenuType type) {
  auto* lobby = SceneCtr().GetScene<LobbyScene>();
  if (!lobby || type < BottomMenuType::BM_Home || type >= BottomMenuType::BM_Max) return;
  // LobbyMenuType keeps 0 for None, so its pages start at 1: a menu value of 1 becomes 2, Music.
  // Both enums must list the pages in the same order.
  lobby->SelectBottomMenu(static_cast<LobbyMenuType>(static_cast<int>(type) + 1));
}

void BottomMenu::ListHandlers(Handlers& handlers) { handlers.Add("OnClickMenu", &BottomMenu::OnClickMenu); }

}  // namespace Melvo
