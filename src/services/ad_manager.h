#pragma once

#include <memory>
#include <string>

#include "services/mobile_ads.h"

namespace Melvo {

// The one place where the game asks for advertisements. No SDK is connected: every advertisement counts
// as watched at once, and its reward is granted.
class ADManager : public Object {
 public:
  enum class AdFormat { BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2 };

  // What a rewarded advertisement pays for.
  enum class RewardAdType {
    None = 0,
    SecretMusicBox = 1,
    Continue = 2,
    LevelUp = 3,
    NormalGiftBox = 4,
    StagePreview = 5,
  };

  // Any callback may be empty. Each is called at most once.
  using ErrorAction = Callback<void(const std::string&)>;
  using CloseAction = Callback<void(bool, RewardAdType)>;

  static ADManager& Instance();

  // The start-up sequence's step: the place for Connect, once there is an SDK.
  void Init() {}
  // Once. From then on advertisements are really loaded and shown, and a reward has to be earned.
  void Connect(std::unique_ptr<MobileAds> sdk);

  bool IsValidAd(AdFormat format) const;
  void Request(AdFormat format, Action onLoaded, ErrorAction onLoadFailed);
  // Requests one only if none is ready; otherwise `onLoaded` runs at once.
  void WhenLoaded(AdFormat format, Action onLoaded, ErrorAction onLoadFailed);
  // `onClosed` learns whether the reward was earned. It may run before this call returns.
  bool ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, CloseAction onClosed,
              ErrorAction onError);
  bool IsPlayAd() const { return _isPlayAd; }

  // These work the SDK directly, and do nothing without one.
  void InitMediationSdk();
  void ShowBanner();
  void ShowInterstitial();
  void ShowVideo();
  void AddRewardVideoCallback();
  void RemoveRewardVideoCallback();

 private:
  static AdRequest CreateAdRequest();
  MobileAd& AdOf(AdFormat format) const;

  void AddLoadCallbacks(MobileAd& ad);
  void AddBannerCallback();
  void AddInterstitialCallback();

  // What the SDK reports.
  void HandleAdClosed();
  void HandleInterstitialClosed();
  void OnLoadedCallback();
  void OnLoadFailedCallback(const std::string& message);
  void OnStartCallback();
  void OnRewardCallback() { _rewardSuccess = true; }
  void OnCloseCallback();
  void OnLeftApplicationCallback() { _isPlayAd = false; }
  void OnErrorCallback(const std::string& message);

  // All four are set by Connect.
  std::unique_ptr<MobileAds> sdk_;
  std::unique_ptr<MobileAd> _bannerView;
  std::unique_ptr<MobileAd> _interstitial;
  std::unique_ptr<MobileAd> _rewardBasedVideo;

  Action _onLoadedCallback;
  ErrorAction _onLoadFailedCallback;
  Action _onStartCallback;
  CloseAction _onCloseCallback;
  ErrorAction _onErrorCallback;
  RewardAdType _rewardVideoAd = RewardAdType::None;
  bool _isPlayAd = false;
  bool _rewardSuccess = false;
};

}  // namespace Melvo
