#pragma once

#include "app/enums.h"
#include "app/prelude.h"

namespace MelvoUtility {

// What one scene has chosen for the next. Never stored.
struct GlobalValueUtility {
  static GlobalValueUtility& Instance() { return Service<GlobalValueUtility>(); }

  int PlayMusicIndex = 1;
  GameModeType GameMode = GameModeType::EndlessTileMode;
  BottomMenuType gSelectedBottomMenu = BottomMenuType::BM_Home;
  TabMenuType gSelectedLobyTabMenu = TabMenuType::Stage;
  float LobbyMusicMenuScrollVerticalPosition = 1;  // 1 is the top of the list
  MusicSortType LobbyMusicLikeTabSortType = MusicSortType::StageNumberAsc;
  bool UseFPS = false;
  bool Developer = false;  // started with --developer
};

}  // namespace MelvoUtility
