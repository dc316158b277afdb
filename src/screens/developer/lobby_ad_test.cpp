/*
 * Switches the tile skin and plays advertisements through ADManager. An advertisement takes two
 * steps: PlayOnceLoaded hands over a member function to call, and that member passes the format
 * and the kind of reward to Play. OnGui draws only the skin buttons; the advertisement handlers
 * are reached by the names in ListHandlers.
 */
#include "screens/developer/lobby_ad_test.h"

#include "play/tiles/skin_utility.h"

namespace Melvo {
namespace {

using enum ADManager::AdFormat;

void PlayOnceLoaded(ADManager::AdFormat format, Action play) {
  ADManager::Instance().WhenLoaded(format, std::move(play), [](const std::string& message) {
    console::Info("The advertisement failed to load: {}", message);
  });
}

// The callbacks hold `name` as a view and may run after this function has returned, so callers
// must pass text that lasts, such as a literal.
void Play(std::string_view name, ADManager::AdFormat format, ADManager::RewardAdType reward) {
  ADManager::Instance().ShowAd(
      format, reward, [name] { console::Info("{} started", name); },
      [name](bool success, ADManager::RewardAdType) {
        console::Info("{} closed, success: {}", name, success);
      },
      {});
}

}  // namespace

// Only the rewarded video is requested ahead of a press; the interstitial is first asked for in
// OnClickHelp.
void LobbyAdTest::Start() { ADManager::Instance().Request(REWARDED_VIDEO, {}, {}); }

// The buttons lie where they lie on a screen of the design's size, clear of the advertisements' column.
void LobbyAdTest::OnGui() {
  // Each button is 200 high, so the second, at 400, starts 100 below the end of the first.
  if (GuiButton(FromDesign({100, 100, 200, 200}), "Skin 1", {})) OnClickSkin1();
  if (GuiButton(FromDesign({100, 400, 200, 200}), "Skin 2", {})) OnClickSkin2();
}

void LobbyAdTest::OnClickSkin1() { SkinUtility::Instance().SelectSkinIndex = 1; }

void LobbyAdTest::OnClickSkin2() { SkinUtility::Instance().SelectSkinIndex = 2; }

void LobbyAdTest::OnClickRewardAdVideo() {
  PlayOnceLoaded(REWARDED_VIDEO, {this, &LobbyAdTest::PlayRewardAdVideo});
}

void LobbyAdTest::OnClickHelp() { PlayOnceLoaded(INTERSTITIAL, {this, &LobbyAdTest::PlayInterstitialAd}); }

void LobbyAdTest::PlayRewardAdVideo() {
  Play("Rewarded video", REWARDED_VIDEO, ADManager::RewardAdType::Continue);
}

void LobbyAdTest::PlayInterstitialAd() { Play("Interstitial", INTERSTITIAL, ADManager::RewardAdType::None); }

void LobbyAdTest::ListHandlers(Handlers& handlers) {
  handlers.Add("OnClickSkin1", &LobbyAdTest::OnClickSkin1);
  handlers.Add("OnClickSkin2", &LobbyAdTest::OnClickSkin2);
  handlers.Add("OnClickRewardAdVideo", &LobbyAdTest::OnClickRewardAdVideo);
  handlers.Add("OnClickHelp", &LobbyAdTest::OnClickHelp);
}

}  // namespace Melvo
