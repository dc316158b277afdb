#pragma once

#include "app/common_behaviour.h"
#include "content/bundles/asset_bundle_utility.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"
#include "services/packet/network_utility.h"

namespace Melvo {

// The developer panel: auto-play, the two kinds of server and the frame-rate overlay. Each change holds at
// once. The game is paused while the panel is open.
class UserPowerUI : public CommonBehaviour {
 public:
  Ref<Node> _activeObject;  // unset: its own node
  Link<Node> _autoPlayGroup;
  Link<Node> _serverConnectGroup;
  Link<Node> _networkGroup;
  Link<Node> _fpsObjectGroup;
  // An option's index is the value of its enumerator.
  Link<Dropdown> _autoPlayType;
  Link<Dropdown> _gameServerType;
  Link<Dropdown> _cdnServerType;
  Link<Toggle> _autoplayToggle;
  Link<Toggle> _fpsToggle;

  void BtnClick();
  // After a change of server the game starts again from the title, to fetch its content there.
  void ConfirmBtn();

  void UseAutoPlay(bool use);
  void AutoPlayTypeChanged(int value);
  void GameServerTypeChanged(int value);
  void CDNTypeChanged(int value);
  void FPSToggle(bool value);
  bool IsValidLevel(int /*levelType*/) const { return true; }

  void ListHandlers(Handlers& handlers) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckOption(bool shown);

  GameServerType _prevgameServerType = GameServerType::Quorv_LIVE;
  AssetBundles::BundleServerType _prevCDNServerType = AssetBundles::BundleServerType::Quorv_LIVE;
};

// With --developer, gives a scene the panel and the button that opens it; otherwise nothing.
void AddDeveloperPanel(Node& sceneRoot);

}  // namespace Melvo
