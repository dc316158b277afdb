/*
 * Stands in for an advertising SDK by writing the calls to the console. Ads made here never become
 * loaded, so code that checks IsLoaded first does not get as far as Show.
 */
#include "services/mobile_ads.h"

#include "sdk/constants/enum_names.h"

namespace Melvo {
namespace {

class LocalAd final : public MobileAd {
 public:
  explicit LocalAd(MobileAds::Format format) : name_(Zumorix::EnumName(format)) {}

  void Load(const AdRequest& request) override {
    console::Info("Ads: load {} of unit {} for the test devices {}", name_, request.unitId,
                  fmt::join(request.testDevices, ", "));
    // Raised inside Load, so handlers must be attached beforehand and run before Load returns.
    // ADManager therefore takes the same path as for a real failure.
    OnFailedToLoad("no advertising network is connected");
  }
  bool IsLoaded() const override { return false; }
  void Show() override { console::Info("Ads: show {}", name_); }
  void Destroy() override { console::Info("Ads: destroy {}", name_); }

 private:
  std::string name_;
};

class LocalMobileAds final : public MobileAds {
 public:
  void SetiOSAppPauseOnBackground(bool pause) override {
    console::Info("Ads: pause in the background: {}", pause);
  }
  void Initialize(const std::string& appId) override { console::Info("Ads: initialise for {}", appId); }
  void InitializeMediation() override { console::Info("Ads: initialise mediation"); }
  std::unique_ptr<MobileAd> Create(Format format) override { return std::make_unique<LocalAd>(format); }
};

}  // namespace

std::unique_ptr<MobileAds> MakeLocalMobileAds() { return std::make_unique<LocalMobileAds>(); }

}  // namespace Melvo
