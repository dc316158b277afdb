#pragma once

#include "engine/ui/controls/immediate_gui.h"
#include "services/mobile_ads.h"

namespace Melvo {

// A test screen that works the advertising SDK directly, and sets or cancels a reminder.
class AdsTestScript : public ImmediateGui {
 public:
  static constexpr std::string_view kScene = "AdsTest";

  explicit AdsTestScript(std::unique_ptr<MobileAds> sdk) : sdk_(std::move(sdk)) {}

  // The line at the bottom of the screen; it can be assigned to.
  static std::string& OutputMessage();

 private:
  void Start() override;
  void OnGui() override;

  void RequestBanner();
  void RequestInterstitial();
  void SetTestPush();

  std::unique_ptr<MobileAds> sdk_;
  std::unique_ptr<MobileAd> bannerView;
  std::unique_ptr<MobileAd> interstitial;
  std::unique_ptr<MobileAd> rewardBasedVideo;
  std::string _pushTime = "10000";  // milliseconds
};

void BuildAdsTest(Node& root);

}  // namespace Melvo
