#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "screens/lobby/menu/base_lobby_menu_item.h"

namespace Melvo {

// The home page: the guitarist, and one song to play.
class HomeMenuItem : public BaseLobbyMenuItem {
 public:
  Link<SkeletonGraphic> _zirizeBoyAnimation;
  Link<Text> _musicTitle;
  Link<Text> _musicSinger;

  // The open song with the fewest points. When all have their crowns, any song of the player's level; without
  // one, -1.
  static int GetDefaultMusicIndex();

  void LoadMenuItem() override;
  void OnClickPlay();
  void ListHandlers(Handlers& handlers) override;

 private:
  int _defaultMusicIndex = 1;
};

HomeMenuItem& BuildHomePage(Node& page);

}  // namespace Melvo
