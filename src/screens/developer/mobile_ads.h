#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/prelude.h"

// What the test screen needs of an advertising SDK. The game itself goes through ADManager.
namespace Melvo {

struct AdRequest {
  std::string unitId;
  std::vector<std::string> testDevices;
};

// One advertisement, which leaves the screen when it is destroyed. A banner shows as soon as it has loaded.
class MobileAd {
 public:
  Event<> OnLoaded;
  Event<const std::string& /*message*/> OnFailedToLoad;
  Event<> OnOpening;
  Event<> OnClosed;
  Event<> OnLeavingApplication;
  // Of a rewarded video only.
  Event<> OnStarted;
  Event<double /*amount*/, const std::string& /*type*/> OnRewarded;

  virtual ~MobileAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class MobileAds {
 public:
  enum class Format { SmartBannerAtTop, Interstitial, RewardedVideo };

  virtual ~MobileAds() = default;

  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<MobileAd> Create(Format format) = 0;
};

// The stand-in. It logs what it is given, and has nothing to show: every load fails.
std::unique_ptr<MobileAds> MakeLocalMobileAds();

}  // namespace Melvo
