#pragma once

#include "engine/ui/controls/immediate_gui.h"
#include "services/ad_manager.h"

namespace Melvo {

// A test screen that switches the tiles' skin and asks the game's advertising facade for advertisements.
class LobbyAdTest : public ImmediateGui {
 public:
  static constexpr std::string_view kScene = "LobbyAdTest";

  void OnClickSkin1();
  void OnClickSkin2();
  void OnClickRewardAdVideo();
  void OnClickHelp();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Start() override;
  void OnGui() override;

  void PlayRewardAdVideo();
  void PlayInterstitialAd();
};

void BuildLobbyAdTest(Node& root);

}  // namespace Melvo
