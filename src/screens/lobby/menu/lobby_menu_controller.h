#pragma once

#include <vector>

#include "engine/tween/easing.h"
#include "screens/lobby/menu/base_lobby_menu_item.h"

namespace Melvo {

// Slides from one page of the lobby to another.
class LobbyMenuController : public Component {
 public:
  struct MenuItemInfo {
    LobbyMenuType MenuType = LobbyMenuType::None;
    Ref<BaseLobbyMenuItem> Item;
  };

  Vec2 _baseScreenSize{720, 1280};
  float _menuMoveTime = 0.5f;
  EaseType _menuMoveType = EaseType::easeOutQuad;
  float _menuMoveSpacing = 50;
  std::vector<MenuItemInfo> _menuInfos;

  bool IsMoveMenu() const { return _isMoveMenu; }
  LobbyMenuType CurrentMenu() const { return _currentMenu.MenuType; }
  // Null without such a page.
  const MenuItemInfo* GetMenuItem(LobbyMenuType menu) const;
  // Where the old page leaves to: -1 is the left, 1 the right, and 0 nowhere, as there is none.
  static int GetMoveDirection(LobbyMenuType preMenu, LobbyMenuType nextMenu);

  // Loads every page and puts it aside.
  void Init();
  // Ignored while pages move.
  void SelectMenu(LobbyMenuType menu, bool isAnimation);

 private:
  void PlacePages(float progress) const;
  void EndMove();

  MenuItemInfo _currentMenu;
  MenuItemInfo _previousMenu;
  bool _isMoveMenu = false;
};

}  // namespace Melvo
