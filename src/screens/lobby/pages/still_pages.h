#pragma once

#include "screens/lobby/menu/base_lobby_menu_item.h"

// The two pages that have no behaviour of their own.
namespace Melvo {

class ShopMenuItem : public BaseLobbyMenuItem {};
class OptionMenuItem : public BaseLobbyMenuItem {};

ShopMenuItem& BuildShopPage(Node& page);
OptionMenuItem& BuildOptionPage(Node& page, Binding openOptions);

}  // namespace Melvo
