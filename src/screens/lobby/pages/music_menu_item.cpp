/*
 * Runs the song page with its three tabs. Selecting a tab updates the tab faces, shows that tab's
 * group and loads its list at a given scroll position. The tab and the position live in global
 * values, so they outlast the scene and can be restored after a run. A separate path keeps the
 * notice icon current as special songs are unlocked.
 */
#include "screens/lobby/pages/music_menu_item.h"

#include "app/global_value_utility.h"
#include "data/rules/music_info_utility.h"
#include "scenes/scene_controll_manager.h"
#include "screens/lobby/lists/like_list.h"
#include "screens/lobby/lists/special_list.h"
#include "screens/lobby/lists/stage_list.h"

namespace Melvo {

using PlayData::Protocol::LOBBY;

void MusicMenuItem::Start() {
  UpdateNotyIcon();
  AddPlayDataBaseCallback();
}

void MusicMenuItem::SetTabMenu() {
  // After the title scene the remembered tab and position are passed over. This holds for every
  // load of the page during that visit, not just the first.
  if (SceneCtr().PrevGeneralScene() == SceneType::Title) return SelectTab(TabMenuType::Stage, kListTop);
  const auto& chosen = GlobalValueUtility::Instance();
  SelectTab(chosen.gSelectedLobyTabMenu, chosen.LobbyMusicMenuScrollVerticalPosition);
}

void MusicMenuItem::SelectTab(TabMenuType menu, float verticalPosition) {
  GlobalValueUtility::Instance().gSelectedLobyTabMenu = menu;
  // The faces carry no type of their own: the first is matched with TabMenuType 1, the second with
  // 2, and so on. Both vectors must therefore be filled in enum order.
  for (int tab = 1; const auto& face : _tabOnGroups) face->SetActive(menu == TabMenuType{tab++});
  for (int tab = 1; const auto& face : _tabOffGroups) face->SetActive(menu != TabMenuType{tab++});
  _stageGroup->SetActive(menu == TabMenuType::Stage);
  _specialGroup->SetActive(menu == TabMenuType::Special);
  _likeGroup->SetActive(menu == TabMenuType::Like);

  switch (menu) {
    case TabMenuType::Stage: return _stageScrollController->LoadData(verticalPosition);
    case TabMenuType::Special: return _specialScrollController->LoadData(verticalPosition);
    case TabMenuType::Like: return _likeScrollController->LoadData(verticalPosition);
    case TabMenuType::None: return;
  }
}

void MusicMenuItem::OnClickTab(TabMenuType menu) {
  SelectTab(menu, kListTop);
  // The remembered position belonged to the list shown before, so it is reset along with the tab.
  GlobalValueUtility::Instance().LobbyMusicMenuScrollVerticalPosition = kListTop;
}

void MusicMenuItem::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickTab", &MusicMenuItem::OnClickTab);
}

std::vector<PlayDataCallbackAttribute> MusicMenuItem::PlayDataCallbacks() const {
  return {{LOBBY::UNLOCK_SPECIAL_MUSIC}};
}

void MusicMenuItem::PlayDataResultCallback(PlayDataRequest request, PlayDataResult result) {
  // Only a completed unlock can have changed the gold or the songs left to buy, so other results
  // are ignored.
  if (request == LOBBY::UNLOCK_SPECIAL_MUSIC && result == PlayDataResult::Done) UpdateNotyIcon();
}

void MusicMenuItem::UpdateNotyIcon() {
  if (_notyIconGroup) _notyIconGroup->SetActive(MusicInfoUtility::CanUnlockSpecialMusicWithGold());
}

}  // namespace Melvo
