/*
 * Switches between the lobby's pages, with or without a slide. SelectMenu records the old and new
 * page, shows and loads the new one, and moves both by a single progress value from 0 to 1.
 * EndMove closes the old page and unlocks selection; both the animated and the immediate path end
 * there.
 */
#include "screens/lobby/menu/lobby_menu_controller.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace Melvo {
namespace {

void SetShown(const BaseLobbyMenuItem& page, bool shown) {
  // Pages that opt out control their own visibility, but are still moved.
  if (page.IsAutoActiveMenuItem()) page._menuItemGroup->SetActive(shown);
}

void Place(const BaseLobbyMenuItem& page, float x) { page._menuItemGroup->transform.MoveTo({x, 0}); }

}  // namespace

const LobbyMenuController::MenuItemInfo* LobbyMenuController::GetMenuItem(LobbyMenuType menu) const {
  const auto found = std::ranges::find(_menuInfos, menu, &MenuItemInfo::MenuType);
  return found == _menuInfos.end() ? nullptr : &*found;
}

int LobbyMenuController::GetMoveDirection(LobbyMenuType preMenu, LobbyMenuType nextMenu) {
  if (preMenu == LobbyMenuType::None) return 0;
  // Compares enum values, so their order must match the pages' order from left to right.
  return preMenu < nextMenu ? -1 : 1;
}

void LobbyMenuController::Init() {
  for (const MenuItemInfo& info : _menuInfos) {
    info.Item->LoadMenuItem();
    Place(*info.Item, _baseScreenSize.x);
    SetShown(*info.Item, false);
  }
}

void LobbyMenuController::SelectMenu(LobbyMenuType menu, bool isAnimation) {
  const MenuItemInfo* next = GetMenuItem(menu);
  if (_isMoveMenu || menu == CurrentMenu() || !next) return;

  _isMoveMenu = true;
  _previousMenu = std::exchange(_currentMenu, *next);
  SetShown(*next->Item, true);
  next->Item->LoadMenuItem();
  // There is no previous page on the first selection.
  if (_previousMenu.Item) _previousMenu.Item->StartMenuChange(false);
  next->Item->StartMenuChange(true);

  if (!isAnimation || _menuMoveTime <= 0) return EndMove();
  // Sets the starting positions at once, so the new page is not seen where it was last left.
  PlacePages(0);
  tween::Value(*this, 0, 1, _menuMoveTime)
      .Ease(_menuMoveType)
      .OnUpdate([this](float progress) { PlacePages(progress); })
      .OnComplete([this] { EndMove(); });
}

void LobbyMenuController::PlacePages(float progress) const {
  // From Home to Music the direction is -1 and the way -(720 + 50) = -770. The old page goes from
  // 0 to -770 and the new one from 770 to 0. On the first selection the way is 0, so the page
  // stays in the center.
  const float way =
      GetMoveDirection(_previousMenu.MenuType, CurrentMenu()) * (_baseScreenSize.x + _menuMoveSpacing);
  if (_previousMenu.Item) Place(*_previousMenu.Item, way * progress);
  Place(*_currentMenu.Item, way * (progress - 1));
}

void LobbyMenuController::EndMove() {
  PlacePages(1);
  if (BaseLobbyMenuItem* previous = _previousMenu.Item) {
    previous->EndMenuChange(false);
    previous->CloseMenuItem();
    SetShown(*previous, false);
  }
  _currentMenu.Item->EndMenuChange(true);
  // Cleared last, so a selection made from the hooks above is ignored while the previous page is
  // still being closed.
  _isMoveMenu = false;
}

}  // namespace Melvo
