#include "services/ad_manager.h"

#include "support/engine_test.h"

namespace Melvo {
namespace {

using enum ADManager::AdFormat;
using Reward = ADManager::RewardAdType;
using testing::ElementsAre;

// Answers nothing by itself; the test speaks for it.
struct SilentNetwork : AdNetwork {
  void Init() override {}
  bool IsLoaded(ADManager::AdFormat) const override { return false; }
  void Load(ADManager::AdFormat, ADManager&) override {}
  void Show(ADManager::AdFormat, ADManager&) override {}
};

class Advertising : public testing_support::EngineTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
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

TEST_F(Advertising, TheStandInGrantsInsideTheCall) {
  auto& ads = ADManager::Instance();
  EXPECT_TRUE(ads.IsValidAd(REWARDED_VIDEO));
  ads.Request(REWARDED_VIDEO, Note("loaded"), {});
  EXPECT_TRUE(ads.ShowAd(INTERSTITIAL, Reward::None, {}, {}, {}));
  EXPECT_TRUE(Show(ads, Reward::StagePreview));
  EXPECT_THAT(calls, ElementsAre("started", "true 5"));
}

TEST_F(Advertising, ANetworkIsHeardOnceAndARewardDoesNotCarryOver) {
  ADManager ads(std::make_unique<SilentNetwork>());
  ads.Request(REWARDED_VIDEO, Note("loaded"), {});
  ads.OnLoadedCallback();
  ads.OnLoadedCallback();
  Show(ads, Reward::Continue);
  ads.OnRewardCallback();
  ads.OnCloseCallback();
  ads.OnCloseCallback();
  Show(ads, Reward::Continue);
  ads.OnErrorCallback("no video");
  ads.OnCloseCallback();
  EXPECT_THAT(calls, ElementsAre("loaded", "true 2", "no video", "false 2"));
}

}  // namespace
}  // namespace Melvo
