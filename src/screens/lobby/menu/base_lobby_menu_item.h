#pragma once

#include "app/common_behaviour.h"

namespace Melvo {

// The pages, from left to right.
enum class LobbyMenuType { None = 0, Home = 1, Music = 2, Shop = 3, Option = 4 };

// One page of the lobby.
class BaseLobbyMenuItem : public CommonBehaviour {
 public:
  Link<Node> _menuItemGroup;  // what slides

  // Whether the page switcher shows and hides the page's root.
  virtual bool IsAutoActiveMenuItem() const { return true; }
  // When the lobby starts, and again each time the page is chosen.
  virtual void LoadMenuItem() {}
  // When it has slid out.
  virtual void CloseMenuItem() {}
  virtual void StartMenuChange(bool /*isActive*/) {}
  virtual void EndMenuChange(bool /*isActive*/) {}
};

}  // namespace Melvo
