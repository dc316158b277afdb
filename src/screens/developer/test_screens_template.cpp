/*
 * Builds two test scenes on the canvas that ToolSceneFrame answers, each with a component that
 * draws its own controls.
 */
#include "screens/common/tool_scene.h"
#include "screens/developer/ads_test_script.h"
#include "screens/developer/lobby_ad_test.h"

namespace Melvo {

using namespace kit;

// The component draws the skins' buttons itself, at the left.
void BuildLobbyAdTest(Node& root) {
  constexpr float kWidth = 288;
  Node& canvas = ToolSceneFrame(root);
  ConsoleNote(canvas);
  auto& test = canvas.Add<LobbyAdTest>();
  // The position is that of the column's centre, so half its width, 144, is added to the margin to
  // keep the right edge one margin from the side.
  Node& column = Group(canvas, "Advertisements",
                       {.at = {-kMargin - kWidth / 2, -100}, .size = {kWidth, 0}, .anchor = kTopRight});
  ToolButtons(
      column, kWidth, 1,
      {{"Rewarded video", Bind(test, "OnClickRewardAdVideo")}, {"Interstitial", Bind(test, "OnClickHelp")}});
}

void BuildAdsTest(Node& root) { ToolSceneFrame(root).Add<AdsTestScript>(MakeLocalMobileAds()); }

}  // namespace Melvo
