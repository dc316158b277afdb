#pragma once

#include <memory>
#include <string>

#include "app/prelude.h"

namespace Melvo {

class AdNetwork;

// The one place where the game asks for advertisements. No network is connected: every advertisement counts
// as watched at once, and its reward is granted.
class ADManager {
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

  // With the stand-in network.
  ADManager();
  explicit ADManager(std::unique_ptr<AdNetwork> network);
  ~ADManager();

  void Init();
  bool IsValidAd(AdFormat format) const;
  void Request(AdFormat format, Action onLoaded, ErrorAction onLoadFailed);
  // `onClosed` learns whether the reward was earned. It may run before this call returns.
  bool ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, CloseAction onClosed,
              ErrorAction onError);
  bool IsPlayAd() const { return _isPlayAd; }

  // What the network reports.
  void OnLoadedCallback();
  void OnLoadFailedCallback(const std::string& message);
  void OnStartCallback();
  void OnRewardCallback();
  void OnCloseCallback();
  void OnLeftApplicationCallback();
  void OnErrorCallback(const std::string& message);

 private:
  std::unique_ptr<AdNetwork> _network;
  Action _onLoadedCallback;
  ErrorAction _onLoadFailedCallback;
  Action _onStartCallback;
  CloseAction _onCloseCallback;
  ErrorAction _onErrorCallback;
  RewardAdType _rewardVideoAd = RewardAdType::None;
  bool _isPlayAd = false;
  bool _rewardSuccess = false;
};

// An advertising service. It answers through the manager's On...Callback operations, at once or later.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Init() = 0;
  virtual bool IsLoaded(ADManager::AdFormat format) const = 0;
  virtual void Load(ADManager::AdFormat format, ADManager& listener) = 0;
  virtual void Show(ADManager::AdFormat format, ADManager& listener) = 0;
};

}  // namespace Melvo
