#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/bridge/zr_event_handler.h"
#include "sdk/constants/enums.h"

namespace engine {
class Texture;
}

namespace Zumorix {

// The only road to the publisher's platform library. Operations call the library's facade by name, and
// whatever that throws reaches the caller; answers come back as messages, on a later frame.
class ZRPlugController : public Component {
 public:
  using Text = const std::string&;
  using Permissions = std::vector<Constants::Android::Permission>;

  // Its first use starts the facade.
  static ZRPlugController& Instance();

  // From the library: "key|method|parameter", and "key|method|index|count|piece" for a piece of a long one.
  void OnEvent(Text msg);
  void OnEvent2(Text msg);

  void Initialize(Text jsonString);
  void SetProperties(Text jsonString);

  // Accounts
  void LoginByGamePlayIdGuest(OptionalHandler h);
  // Answers the last login's text at once, or the empty text; the new answer goes to the handler.
  std::string LoginByGamePlayIdGuestCache(OptionalHandler h);
  void LoginByGamePlayIdGuest_VKR(OptionalHandler h);
  void LogoutWithGooglePlay(OptionalHandler h);
  void LoginByProviderSNS(Text provider, Text provider_user_srl, Text accesstoken, Text accesstoken_secret,
                          OptionalHandler h);
  void LogoutByProviderSNS();
  void CheckOldMember(Text username, Text password, OptionalHandler h);
  void OpenMergeToZumoID();

  // The store
  bool Purchase(Text storeInAppId, OptionalHandler h);
  bool Purchase(Text storeInAppId, bool isFirstPay, OptionalHandler h);
  bool Purchase(Text storeInAppId, Text userPayload, OptionalHandler h);
  // Keeps a literal payload from being taken for the flag.
  bool Purchase(Text storeInAppId, const char* userPayload, OptionalHandler h) {
    return Purchase(storeInAppId, std::string(userPayload), std::move(h));
  }
  bool Purchase(Text storeInAppId, bool isFirstPay, Text userPayload, Text ci, Text ciIssueDate,
                OptionalHandler h);
  void RetryUnfinishedPurchase(OptionalHandler h);
  // The library does not answer it.
  void FinishPurchase(Text purchaseId, Text payId, OptionalHandler h);
  // These two only store their handler: the library restores when it sees fit.
  void RestoreCompletedPurchases(OptionalHandler h);
  void RestoreAllTransaction(OptionalHandler h);
  void GetPriceLocalization(const std::vector<std::string>& productID, OptionalHandler h);

  // Consents and permissions
  void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree);
  void SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree, bool judge);
  void SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree);
  bool IsAdvertiseTerm();
  bool IsAdvertiseNightTerm();
  void CheckPublisherPolicy(OptionalHandler h);
  void CheckPublisherPolicy(const std::optional<std::string>& nation_cd, OptionalHandler h);
  void SetPublisherPolicy(bool agree);
  void GrantPermissions(const Permissions& permissions, OptionalHandler h);
  // Answers those that are NOT granted.
  Permissions HasPermissions(const Permissions& permissions);

  // Notifications
  bool IsPushAllow();
  void SetPushAllow(bool allow);
  bool IsLocalPushAllow();
  void SetLocalPushAllow(bool allow);
  // The library cannot do this: it always throws std::logic_error.
  void PushPublish(const std::vector<std::string>& memberIds, Text message, OptionalHandler h);
  void SetPushGroup(Text pushgroup, Text locale, OptionalHandler h);
  void GetPushGroup(OptionalHandler h);
  // `intervalTime` is in milliseconds from now.
  void RegisterAlarm(int alarmId, std::int64_t intervalTime, Text jsonMessage);
  void CancelAlarm(int alarmId);

  // The library's own screens
  bool OpenCustomerCenter();
  bool OpenCustomerCenter(Text nation_cd);
  void OpenTermsAndPolicy();
  // Only logs.
  void OpenWebView(Text url, OptionalHandler h);

  // The server and the device
  void Request(Text path, Text jsonParam, Text method, bool requireAccessToken, Text extraInfo,
               OptionalHandler h);
  void LogTrackingEvent(Text category, Text action);
  void SendELK(Text type, Text jsonParam);
  std::string GetAdvertisingID();
  int CheckNetworkStatus();
  void VibrateDevice(const std::vector<std::int64_t>& pattern, int repeatParam);
  void VibrateDevice(std::int64_t vTime);
  void VibrateCancel();

  // A copy of that size, but no more than TEXTURE_LIMIT pixels either way.
  static constexpr int TEXTURE_LIMIT = 300;
  static std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

  // What the library says without being asked.
  Event<Text> OnViewClose;
  Event<Text> OnViewError;
  Event<Text> OnRetryPurchase;
  Event<Text> OnUnfinishPurchaseCount;
  Event<Text> OnRetryUnfinishedPurchaseStart;
  Event<Text> OnRetryUnfinishedPurchaseEnd;
  Event<Text> OnReceiveNotification;

  // The last handler given to each kind of operation. It hears the answers that name no single call.
  OptionalHandler OnLogin;
  OptionalHandler OnLogout;
  OptionalHandler OnPurchase;
  OptionalHandler OnRestoreCompletedPurchases;
  OptionalHandler OnRestoreCompleted;
  OptionalHandler OnPriceLocalization;
  OptionalHandler OnRequest;
  OptionalHandler OnCheckPublisherPolicy;

 private:
  void DispatchMain(std::string_view method, Text param);
};

}  // namespace Zumorix
