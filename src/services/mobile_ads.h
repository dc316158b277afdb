#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/prelude.h"

// What is needed of an advertising SDK. The game goes through ADManager; only a test screen uses it directly.
namespace Melvo {

struct AdRequest {
  std::string unitId;
  std::vector<std::string> testDevices;
};

// One advertisement, which leaves the screen with this object. A banner shows as soon as it has loaded.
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
  // Takes it off the screen and drops what was loaded. It can be loaded again.
  virtual void Destroy() = 0;
};

class MobileAds {
 public:
  enum class Format { SmartBannerAtTop, Interstitial, RewardedVideo };

  virtual ~MobileAds() = default;

  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  // Lets other networks fill what this one cannot.
  virtual void InitializeMediation() = 0;
  virtual std::unique_ptr<MobileAd> Create(Format format) = 0;
};

// The stand-in. It logs what it is given, and has nothing to show: every load fails.
std::unique_ptr<MobileAds> MakeLocalMobileAds();

}  // namespace Melvo
