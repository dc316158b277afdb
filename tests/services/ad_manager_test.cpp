/*
 * Checks which callbacks reach a caller as advertisements load, start, give a reward and close,
 * without an SDK and with a scripted one whose events the tests fire by hand. The callbacks made
 * by Note and Show write to one list, so a test compares the order of events along with their
 * content.
 */
#include "services/ad_manager.h"

#include "support/engine_test.h"
#include "support/scripted_ads.h"

namespace Melvo {
namespace {

using enum ADManager::AdFormat;
using Reward = ADManager::RewardAdType;
using testing::ElementsAre;

class Advertising : public testing_support::EngineTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // A close is noted as the success flag and the reward's number, so a granted StagePreview reads
  // "true 5".
  bool Show(ADManager& ads, Reward reward) {
    return ads.ShowAd(
        REWARDED_VIDEO, reward, Note("started"),
        [this](bool success, Reward type) {
          calls.push_back(fmt::format("{} {}", success, static_cast<int>(type)));
        },
        [this](const std::string& message) { calls.push_back(message); });
  }

  std::vector<std::string> calls;
};

TEST_F(Advertising, WithoutAnSdkTheRewardIsGrantedInsideTheCall) {
  auto& ads = ADManager::Instance();
  EXPECT_TRUE(ads.IsValidAd(REWARDED_VIDEO));
  ads.Request(REWARDED_VIDEO, Note("loaded"), {});
  EXPECT_TRUE(ads.ShowAd(INTERSTITIAL, Reward::None, {}, {}, {}));
  EXPECT_TRUE(Show(ads, Reward::StagePreview));
  EXPECT_THAT(calls, ElementsAre("started", "true 5"));
}

TEST_F(Advertising, AnSdkIsHeardOnceAndARewardDoesNotCarryOver) {
  auto& ads = ADManager::Instance();
  auto& video = testing_support::ScriptedAds::Connect().Video();
  // With nothing loaded, both calls must stop before the SDK, and only Show has a callback to be
  // told through.
  video.loaded = false;
  ads.ShowVideo();
  EXPECT_FALSE(Show(ads, Reward::Continue));
  EXPECT_EQ(video.shows, 0);

  ads.Request(REWARDED_VIDEO, Note("loaded"), {});
  video.OnLoaded();
  video.OnLoaded();
  Show(ads, Reward::Continue);
  video.OnStarted();
  video.OnRewarded(1, "coin");
  video.OnClosed();
  video.OnClosed();
  // This showing is closed without a reward, so it must give "false 2" although the one before it
  // was rewarded.
  Show(ads, Reward::Continue);
  video.OnClosed();
  Show(ads, Reward::LevelUp);
  ads.RemoveRewardVideoCallback();
  video.OnClosed();
  EXPECT_THAT(calls,
              ElementsAre("the advertisement is not loaded", "loaded", "started", "true 2", "false 2"));
}

TEST_F(Advertising, AClosedInterstitialIsUsedUpUnlessItsCallbackRequestsTheNext) {
  auto& ads = ADManager::Instance();
  auto& interstitial = testing_support::ScriptedAds::Connect().Interstitial();
  // The order matters: the pass that requests the next advertisement leaves one for the second
  // pass to show.
  for (const bool requestsNext : {true, false}) {
    const auto closed = [&](bool, Reward) {
      if (requestsNext) ads.Request(INTERSTITIAL, {}, {});
    };
    EXPECT_TRUE(ads.ShowAd(INTERSTITIAL, Reward::None, {}, closed, {}));
    interstitial.OnClosed();
    EXPECT_EQ(ads.IsValidAd(INTERSTITIAL), requestsNext);
  }
}

}  // namespace
}  // namespace Melvo
