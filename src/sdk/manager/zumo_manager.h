#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/prelude.h"
#include "sdk/result_records.h"

namespace Melvo {

// The game's side of the publisher's platform: it starts the library, turns its answers into typed results
// and holds the account that is signed in. An answer that gives no record calls no callback.
class ZumoManager : public Object {
 public:
  using Text = const std::string&;
  using TextCallback = Callback<void(Text)>;
  using CodeCallback = Callback<void(int responseCode)>;
  using FlagCallback = Callback<void(bool)>;
  using ResultBannerDelegate = Callback<void(int viewKind)>;
  using ResultPuchaseDelegate = Callback<void(bool result, Text storeInAppId, Text payload, Text token,
                                              Text transactionId, Text payid)>;
  using PurchaseCallback = Callback<void(Text payload, Text token, Text transactionId, Text payid)>;
  using RetryCallback = Callback<void(const std::optional<RetryUnfinishedPurchaseSuccessData>&)>;
  using PolicyCallback = Callback<void(int responseCode, bool advertiseTerm, bool advertiseNightTerm)>;

  struct RetryPurchaseData {
    std::string payload;
    std::string token;
    std::string transactionId;
    std::string payid;
  };

  static ZumoManager& Instance() { return Service<ZumoManager>(); }

  // Starts the library, once. It waits for no answer.
  void InitSdk();
  bool IsInit() const { return _isInit; }
  // Forgets the account.
  void Init();
  // Stops listening to the library, until the next InitSdk.
  void Clear();

  // Notifications. An alarm is due `milliseconds` from now; one that cannot be registered is dropped.
  void RegisterAlarm(int alarmId, Text title, Text content, std::int64_t milliseconds);
  void CancelAlarm(int alarmId);
  // For remote and local notifications together.
  void SetPushAllow(bool allow);
  // Whether either kind is allowed.
  bool IsPushAllow();

  // The account. A login ends in one of its three callbacks: `onConflict` when the platform's account is
  // not the one that was taken from the cache. After an online login the first form does nothing.
  void LoginByGamePlayIdGuestCache(Action onSuccess, TextCallback onFail, Action onConflict);
  void _LoginByGamePlayIdGuest(bool Async, Action onSuccess, TextCallback onFail, Action onConflict);
  void LogoutWithGooglePlay(Action onSuccess, TextCallback onFail);
  bool IsCacheLogin() const { return _isCacheLogin; }
  bool IsOnlineLogin() const { return _isOnlineLogin; }
  int AppID() const { return playerData.appId; }
  Text ZumoID() const { return playerData.member_id; }
  Text ConflictZumoID() const { return playerData.conflict_member_id; }
  Text AccessToken() const { return playerData.access_token; }
  Text Nation() const { return playerData.locale; }
  bool IsGuestLogin() const { return playerData.is_guest_login; }
  std::string RegPath() const;

  // The store
  void _Purchase(Text storeInAppId, ResultPuchaseDelegate resultCallback);
  // `failCallback` gets the code and a text for the player.
  void Purchase(Text storeInAppId, PurchaseCallback successCallback, TextCallback failCallback);
  void RetryUnfinishedPurchase(RetryCallback successCallback, CodeCallback failCallback);
  Task RetryUnfinishedPurchase_Cor(RetryCallback successCallback, CodeCallback failCallback);
  bool RetryUnfinishedPurchaseEnd() const { return _retryUnfinishedPurchaseEnd; }
  // What the library has delivered again, by transaction id.
  const std::map<std::string, RetryPurchaseData>& RetryPurchases() const { return retryPurchase; }
  void FinishPurchase(Text purchaseId, Text payId);
  void RestoreCompletedPurchases();
  void RestoreAllTransaction();

  // Consents and permissions
  void CheckPublisherPolicy(PolicyCallback successCallback, CodeCallback failCallback);
  void CheckPublisherPolicy(std::optional<std::string> nation_cd, PolicyCallback successCallback,
                            CodeCallback failCallback);
  Task CheckPublisherPolicy_Cor(PolicyCallback successCallback, CodeCallback failCallback);
  Task CheckPublisherPolicy_Cor(std::optional<std::string> nation_cd, PolicyCallback successCallback,
                                CodeCallback failCallback);
  void SetPublisherPolicy(bool agree);
  void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree);
  void SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree);
  bool IsAdvertiseTerm();
  bool IsAdvertiseNightTerm();
  // Asks the player for those of the platform's permissions that are missing.
  void CheckPermission(FlagCallback onResult);

  void OpenTermsAndPolicy();
  void OpenCustomerCenter(Text nation_cd);
  // The callback hears of every view that closes from now on.
  void OpenCustomerCenter(ResultBannerDelegate _onBannerCloseCallback);
  std::string GetAdvertisingID();
  void LogTrackingEvent(Text category, Text action);

  // Waits for the condition. With a `limitedTime` above 0 it gives up after that many unscaled seconds,
  // and only then calls `timeoutResult`.
  static Task WaitConditionValue(Callback<bool()> condition, float limitedTime, FlagCallback timeoutResult);

 private:
  struct PlayerData {
    std::string access_token;  // fields between bars: the second is the app's id, the fourth the nation
    std::string member_id;
    std::string profile_img_url;
    std::string reg_path;
    std::string reg_nation;
    std::string conflict_member_id;
    bool is_guest_login = false;
    int appId = 0;
    std::string locale;
  };

  void AddListener();
  void RemoveListener();
  void OnViewClose(Text msg);
  void OnRetryPurchase(Text msg);

  void TakeAccount(const LoginByGamePlayIdGuestSuccessDataValue& login);
  void TakeCachedLogin(Text cacheJsonMsg);
  void TakeOnlineLogin(Text msg, Text cacheJsonMsg, const Action& onSuccess, const Action& onConflict);
  bool ConflictsWith(Text cacheJsonMsg) const;

  void _RetryPurchase(const PurchaseSuccessDataValue& purchase);

  PlayerData playerData;
  std::map<std::string, RetryPurchaseData> retryPurchase;
  bool _isInit = false;
  bool _isCacheLogin = false;
  bool _isOnlineLogin = false;
  bool _retryUnfinishedPurchaseEnd = false;
  ResultBannerDelegate onBannerCloseCallback;
};

}  // namespace Melvo
