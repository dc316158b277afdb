#include "services/ad_manager.h"

#include <utility>

namespace Melvo {
namespace {

// Always ready, so there is nothing to load; shows nothing and grants the reward.
class InstantAdNetwork : public AdNetwork {
 public:
  void Init() override {}
  bool IsLoaded(ADManager::AdFormat) const override { return true; }
  void Load(ADManager::AdFormat, ADManager&) override {}
  void Show(ADManager::AdFormat, ADManager& listener) override {
    listener.OnStartCallback();
    listener.OnRewardCallback();
    listener.OnCloseCallback();
  }
};

// Emptied before the call, so that the callback can ask for the next advertisement.
template <class Pending, class... Args>
void CallOnce(Pending& pending, const Args&... args) {
  std::exchange(pending, nullptr)(args...);
}

}  // namespace

ADManager& ADManager::Instance() { return Service<ADManager>(); }

ADManager::ADManager() : ADManager(std::make_unique<InstantAdNetwork>()) {}

ADManager::ADManager(std::unique_ptr<AdNetwork> network) : _network(std::move(network)) {}

ADManager::~ADManager() = default;

void ADManager::Init() { _network->Init(); }

bool ADManager::IsValidAd(AdFormat format) const { return _network->IsLoaded(format); }

void ADManager::Request(AdFormat format, Action onLoaded, ErrorAction onLoadFailed) {
  _onLoadedCallback = std::move(onLoaded);
  _onLoadFailedCallback = std::move(onLoadFailed);
  _network->Load(format, *this);
}

bool ADManager::ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, CloseAction onClosed,
                       ErrorAction onError) {
  _onStartCallback = std::move(onStarted);
  _onCloseCallback = std::move(onClosed);
  _onErrorCallback = std::move(onError);
  _rewardVideoAd = rewardadType;
  _isPlayAd = true;
  _network->Show(format, *this);
  return true;
}

void ADManager::OnLoadedCallback() { CallOnce(_onLoadedCallback); }

void ADManager::OnLoadFailedCallback(const std::string& message) { CallOnce(_onLoadFailedCallback, message); }

void ADManager::OnStartCallback() { CallOnce(_onStartCallback); }

void ADManager::OnRewardCallback() { _rewardSuccess = true; }

void ADManager::OnCloseCallback() {
  _isPlayAd = false;
  CallOnce(_onCloseCallback, std::exchange(_rewardSuccess, false), _rewardVideoAd);
}

void ADManager::OnLeftApplicationCallback() { _isPlayAd = false; }

void ADManager::OnErrorCallback(const std::string& message) { CallOnce(_onErrorCallback, message); }

}  // namespace Melvo
