/*
 * Runs advertisements through an SDK if one is connected, and otherwise treats them as watched. A
 * caller's callbacks are stored in members, the SDK's events arrive at the handlers hooked up in
 * Connect, and each handler hands its event on to the stored callback and empties it. There is one
 * set of callbacks for all three formats, so a new request or showing replaces what an earlier one
 * left waiting.
 */
#include "services/ad_manager.h"

#include <utility>

namespace Melvo {
namespace {

// The application and its three ad units, until an SDK is connected.
constexpr const char* kNoIdentifier = "unused";

// Emptied before the call, so that the callback can ask for the next advertisement.
template <class Pending, class... Args>
void CallOnce(Pending& pending, const Args&... args) {
  // The callback is moved out into a temporary that lives until the call returns. Code running
  // inside it can therefore assign a new callback to the same member without destroying the one
  // being run.
  std::exchange(pending, nullptr)(args...);
}

void ShowIfLoaded(MobileAd* ad) {
  if (ad && ad->IsLoaded()) ad->Show();
}

}  // namespace

ADManager& ADManager::Instance() { return Service<ADManager>(); }

void ADManager::Connect(std::unique_ptr<MobileAds> sdk) {
  sdk->Initialize(kNoIdentifier);
  _bannerView = sdk->Create(MobileAds::Format::SmartBannerAtTop);
  _interstitial = sdk->Create(MobileAds::Format::Interstitial);
  _rewardBasedVideo = sdk->Create(MobileAds::Format::RewardedVideo);
  // From here on sdk_ marks the manager as connected. It has to be set before InitMediationSdk,
  // which does nothing without it, and the three ads must exist before the Add functions below
  // hook into them.
  sdk_ = std::move(sdk);
  InitMediationSdk();
  AddBannerCallback();
  AddInterstitialCallback();
  AddRewardVideoCallback();
}

void ADManager::InitMediationSdk() {
  if (sdk_) sdk_->InitializeMediation();
}

// Without an SDK each format counts as ready, so WhenLoaded answers at once and does not reach
// Request, which would drop both callbacks.
bool ADManager::IsValidAd(AdFormat format) const { return !sdk_ || AdOf(format).IsLoaded(); }

void ADManager::Request(AdFormat format, Action onLoaded, ErrorAction onLoadFailed) {
  if (!sdk_) return;
  // Stored before Load, because an advertisement may answer during that call, as the local one
  // does with its failure.
  _onLoadedCallback = std::move(onLoaded);
  _onLoadFailedCallback = std::move(onLoadFailed);
  AdOf(format).Load(CreateAdRequest());
}

void ADManager::WhenLoaded(AdFormat format, Action onLoaded, ErrorAction onLoadFailed) {
  if (IsValidAd(format)) return onLoaded();
  Request(format, std::move(onLoaded), std::move(onLoadFailed));
}

bool ADManager::ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, CloseAction onClosed,
                       ErrorAction onError) {
  // The callbacks run straight from the arguments here: started, then closed with the reward
  // earned. No member changes, so IsPlayAd stays as it was.
  if (!sdk_) {
    onStarted();
    onClosed(true, rewardadType);
    return true;
  }

  _onStartCallback = std::move(onStarted);
  _onCloseCallback = std::move(onClosed);
  _onErrorCallback = std::move(onError);
  _rewardVideoAd = rewardadType;
  if (!IsValidAd(format)) {
    OnErrorCallback("the advertisement is not loaded");
    return false;
  }
  // Set before Show, so that a close reported during that call has the last word and leaves it
  // false.
  _isPlayAd = true;
  AdOf(format).Show();
  return true;
}

void ADManager::ShowBanner() {
  if (_bannerView) _bannerView->Show();
}

void ADManager::ShowInterstitial() { ShowIfLoaded(_interstitial.get()); }

void ADManager::ShowVideo() { ShowIfLoaded(_rewardBasedVideo.get()); }

AdRequest ADManager::CreateAdRequest() { return {.unitId = kNoIdentifier}; }

// Needs a connected SDK, since the pointers are empty until then; callers test sdk_ first.
MobileAd& ADManager::AdOf(AdFormat format) const {
  if (format == AdFormat::BANNER) return *_bannerView;
  return format == AdFormat::INTERSTITIAL ? *_interstitial : *_rewardBasedVideo;
}

void ADManager::AddLoadCallbacks(MobileAd& ad) {
  ad.OnLoaded.Add(this, &ADManager::OnLoadedCallback);
  ad.OnFailedToLoad.Add(this, &ADManager::OnLoadFailedCallback);
}

void ADManager::AddBannerCallback() {
  AddLoadCallbacks(*_bannerView);
  _bannerView->OnOpening.Add(this, &ADManager::OnStartCallback);
  _bannerView->OnClosed.Add(this, &ADManager::HandleAdClosed);
  _bannerView->OnLeavingApplication.Add(this, [] { console::Info("Ads: a banner leads out of the game"); });
}

void ADManager::AddInterstitialCallback() {
  AddLoadCallbacks(*_interstitial);
  _interstitial->OnOpening.Add(this, &ADManager::OnStartCallback);
  _interstitial->OnClosed.Add(this, &ADManager::HandleInterstitialClosed);
  _interstitial->OnLeavingApplication.Add(this, &ADManager::OnLeftApplicationCallback);
}

void ADManager::AddRewardVideoCallback() {
  if (!_rewardBasedVideo) return;
  MobileAd& video = *_rewardBasedVideo;
  AddLoadCallbacks(video);
  video.OnOpening.Add(this, [] { console::Info("Ads: a video opens"); });
  // A video's start is taken from OnStarted, whereas a banner or an interstitial has only its
  // opening to go by.
  video.OnStarted.Add(this, &ADManager::OnStartCallback);
  video.OnRewarded.Add(this, [this](double, const std::string&) { OnRewardCallback(); });
  video.OnClosed.Add(this, &ADManager::OnCloseCallback);
  video.OnLeavingApplication.Add(this, &ADManager::OnLeftApplicationCallback);
}

void ADManager::RemoveRewardVideoCallback() {
  if (!_rewardBasedVideo) return;
  MobileAd& video = *_rewardBasedVideo;
  // These five share the type Event<>, so one loop can handle them; the two below carry arguments
  // and are removed singly. AddRewardVideoCallback hooks all seven up again.
  for (Event<>* event :
       {&video.OnLoaded, &video.OnOpening, &video.OnStarted, &video.OnClosed, &video.OnLeavingApplication}) {
    event->Remove(this);
  }
  video.OnFailedToLoad.Remove(this);
  video.OnRewarded.Remove(this);
}

// Both destroy first, so that the callback may request the next one.
void ADManager::HandleAdClosed() {
  _bannerView->Destroy();
  OnCloseCallback();
}

void ADManager::HandleInterstitialClosed() {
  _interstitial->Destroy();
  OnCloseCallback();
}

void ADManager::OnLoadedCallback() { CallOnce(_onLoadedCallback); }

void ADManager::OnLoadFailedCallback(const std::string& message) { CallOnce(_onLoadFailedCallback, message); }

void ADManager::OnStartCallback() { CallOnce(_onStartCallback); }

void ADManager::OnCloseCallback() {
  _isPlayAd = false;
  // Reads the reward and clears it in one step, so that it cannot count for the next
  // advertisement. A video that reported OnRewarded passes true; if the next one is closed early,
  // it passes false.
  CallOnce(_onCloseCallback, std::exchange(_rewardSuccess, false), _rewardVideoAd);
}

void ADManager::OnErrorCallback(const std::string& message) { CallOnce(_onErrorCallback, message); }

}  // namespace Melvo
