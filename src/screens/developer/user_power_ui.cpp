/*
 * Lets a developer change auto-play, servers and the frame-rate overlay while the game runs.
 * BtnClick shows the panel and pauses; OnEnable then copies the current settings into the controls
 * and notes the servers in use. The controls' handlers write straight through to the settings, so
 * ConfirmBtn has nothing to save: it hides the panel, resumes the game and compares the servers
 * with those noted, to decide on a restart.
 */
#include "screens/developer/user_power_ui.h"

#include "app/game_manager.h"
#include "app/global_value_utility.h"
#include "content/bundles/asset_bundle_manager.h"
#include "play/tiles/auto_play_utility.h"
#include "scenes/fps_display.h"
#include "scenes/scene_loader.h"
#include "sdk/constants/enum_names.h"

namespace Melvo {
namespace {

using namespace AssetBundles;

// Needs enumerators that run from 0 without holes up to Max, which gets no name itself. With Max
// at 3 the options are 0, 1 and 2, and the casts between index and enumerator elsewhere in this
// class rely on that.
template <class Enum>
std::vector<std::string> NamesBeforeMax() {
  std::vector<std::string> names;
  for (int value = 0; value < static_cast<int>(Enum::Max); ++value) {
    names.push_back(Zumorix::EnumName(static_cast<Enum>(value)));
  }
  return names;
}

}  // namespace

void UserPowerUI::Awake() {
  // Comes first, since the rest of Awake and the two button handlers dereference it.
  if (!_activeObject) _activeObject = GetNode();
  _autoPlayType->options = NamesBeforeMax<AutoPlayState>();
  _gameServerType->options = NamesBeforeMax<GameServerType>();
  _cdnServerType->options = NamesBeforeMax<BundleServerType>();
  _activeObject->SetActive(false);
  CheckOption(false);
}

void UserPowerUI::OnEnable() {
  // Noted at each opening, for ConfirmBtn to compare with. A server switched from A to B and back
  // to A therefore counts as unchanged.
  _prevgameServerType = NetworkUtility::GameServerType();
  _prevCDNServerType = AssetBundleUtility::CDNType();
  _autoPlayType->SetValue(static_cast<int>(AutoPlayUtility::Instance().AutoState));
  _autoplayToggle->SetOn(AutoPlayUtility::Instance().IsAutoPlay);
  _gameServerType->SetValue(static_cast<int>(_prevgameServerType));
  _cdnServerType->SetValue(static_cast<int>(_prevCDNServerType));
  _fpsToggle->SetOn(GlobalValueUtility::Instance().UseFPS);
  CheckOption(true);
}

void UserPowerUI::OnDisable() {
  _autoPlayGroup->SetActive(false);
  _serverConnectGroup->SetActive(false);
}

void UserPowerUI::CheckOption(bool shown) {
  for (Node* group : {_autoPlayGroup, _serverConnectGroup, _networkGroup, _fpsObjectGroup}) {
    group->SetActive(shown);
  }
}

void UserPowerUI::BtnClick() {
  _activeObject->SetActive(true);
  GameManager::Instance().Pause();
}

void UserPowerUI::ConfirmBtn() {
  // Hiding the panel may run OnDisable, which leaves the noted servers alone, so the comparison
  // below still holds.
  _activeObject->SetActive(false);
  GameManager::Instance().UnPause();
  const bool newContentServer = AssetBundleUtility::CDNType() != _prevCDNServerType;
  // With both servers as they were, the game simply goes on. A new game server alone restarts from
  // the title without the bundle download.
  if (!newContentServer && NetworkUtility::GameServerType() == _prevgameServerType) return;

  // By the old server's manifest every cached bundle would count as current.
  if (newContentServer) AssetBundleManager::Instance().DefaultBundleDownload();
  // SceneLoad takes no destination, so this must be set before it.
  SceneLoader::Instance()->_loadsceneType = SceneType::Title;
  SceneLoader::Instance()->SceneLoad();
}

void UserPowerUI::UseAutoPlay(bool use) { AutoPlayUtility::Instance().IsAutoPlay = use; }

void UserPowerUI::AutoPlayTypeChanged(int value) {
  AutoPlayUtility::Instance().AutoState = static_cast<AutoPlayState>(value);
}

void UserPowerUI::GameServerTypeChanged(int value) {
  NetworkUtility::SetServerType(static_cast<GameServerType>(value));
}

void UserPowerUI::CDNTypeChanged(int value) {
  AssetBundleUtility::SetBundleServer(static_cast<BundleServerType>(value));
}

void UserPowerUI::FPSToggle(bool value) {
  GlobalValueUtility::Instance().UseFPS = value;
  // The setting is stored even when there is no overlay to show or hide.
  if (FPSDisplay* overlay = FPSDisplay::Instance()) overlay->GetNode().SetActive(value);
}

// The template binds its controls by these strings, so a name changed here must change there too.
void UserPowerUI::ListHandlers(Handlers& handlers) {
  handlers.Add("BtnClick", &UserPowerUI::BtnClick);
  handlers.Add("ConfirmBtn", &UserPowerUI::ConfirmBtn);
  handlers.Add("UseAutoPlay", &UserPowerUI::UseAutoPlay);
  handlers.Add("AutoPlayTypeChanged", &UserPowerUI::AutoPlayTypeChanged);
  handlers.Add("GameServerTypeChanged", &UserPowerUI::GameServerTypeChanged);
  handlers.Add("CDNTypeChanged", &UserPowerUI::CDNTypeChanged);
  handlers.Add("FPSToggle", &UserPowerUI::FPSToggle);
}

}  // namespace Melvo
