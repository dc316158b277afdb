#pragma once

#include <vector>

#include "app/enums.h"
#include "data/bus/play_data_callback.h"
#include "screens/lobby/menu/base_lobby_menu_item.h"

namespace Melvo {

class MusicLikeScrollController;
class MusicListScrollController;
class MusicSpecialScrollController;

// The music page: three tabs, each with a list of songs.
class MusicMenuItem : public BaseLobbyMenuItem, public IPlayDataCallbackBase {
 public:
  // The faces of the tabs, from TabMenuType::Stage on.
  std::vector<Ref<Node>> _tabOnGroups;
  std::vector<Ref<Node>> _tabOffGroups;
  Link<Node> _stageGroup;
  Link<Node> _specialGroup;
  Link<Node> _likeGroup;
  Link<MusicListScrollController> _stageScrollController;
  Link<MusicSpecialScrollController> _specialScrollController;
  Link<MusicLikeScrollController> _likeScrollController;
  // Lit while the player's gold would buy a special song.
  Ref<Node> _notyIconGroup;

  void LoadMenuItem() override { SetTabMenu(); }
  // Back from a run, it shows the tab and the place from which the run began.
  void SetTabMenu();
  void SelectTab(TabMenuType menu, float verticalPosition);

  void OnClickTab(TabMenuType menu);
  void ListHandlers(Handlers& handlers) override;

  std::vector<PlayDataCallbackAttribute> PlayDataCallbacks() const override;
  void PlayDataResultCallback(PlayDataRequest request, PlayDataResult result) override;

 private:
  void Start() override;
  void OnDestroy() override { RemovePlayDataBaseCallback(); }

  void UpdateNotyIcon();
};

MusicMenuItem& BuildMusicPage(Node& page);

}  // namespace Melvo
