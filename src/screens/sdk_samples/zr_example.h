#pragma once

#include "engine/ui/controls/input_field.h"
#include "screens/sdk_samples/sample_screen.h"

namespace Melvo {

// The SDK's example screen: a button for each operation of the bridge, in three panels, and a text that shows
// the last answer.
class ZRExampleBase : public SampleScreen {
 public:
  using Words = const std::string&;

  static constexpr std::string_view kScene = "ZRExample";

  Link<Node> MainPanel;
  Link<Node> MemberShipPanel;
  Link<Node> PurchasePanel;
  Link<Node> ETCPanel;
  Link<Node> InputPanel;
  Link<InputField> InputParameter;
  Link<Text> LogResult;

  ZRExampleBase();

  // The screen itself
  void Init();
  void Membership() { ShowPanel(*MemberShipPanel); }
  void Purchase() { ShowPanel(*PurchasePanel); }
  void ETC() { ShowPanel(*ETCPanel); }
  void BacktoMain();
  // The window with the callback message.
  void Open() { show = true; }
  // These three ask for their operation's text.
  void loginByProviderSNSDelegate() { Ask(&ZRExampleBase::loginByProviderSNS); }
  void CheckPublisherPolicyDelegate() { Ask(&ZRExampleBase::CheckPublisherPolicyWithNation); }
  void GeoIPRequestDelegate() { Ask(&ZRExampleBase::GeoIPRequest); }
  void input_ok();
  void input_cancel();
  // For an operation that the bridge does not have.
  void LogOnly(Words operation);

  // Accounts
  void LoginByPlayIDGuest();
  void LoginByPlayIDGuestCache();
  void LoginByPlayIDGuest_VKR();
  void LogoutWithGooglePlay();
  bool loginByProviderSNS(Words provider_user_srl);
  void logoutByProviderSNS();
  void checkOldMemeber();

  // The store
  void Purchase1();
  void Purchase2(Words productId);
  void Purchase3(Words productId);
  void Purchase4(Words productId);
  void PurcaseOnestore();
  void NonConsumablePurchase();
  void NonConsumablePurchase2();
  void FinishPurchase2();
  void RetryUnfinishedPurchase();
  void Restore();
  void getPrice();

  // Consents
  void SetAdvertisePolicy(bool agree);
  void SetAdvertisePolicyLocalTrue(bool agree);
  void SetAdvertisePolicyLocalFalse(bool agree);
  void IsAdvertiseTerm();
  void IsAdvertiseNightTerm();
  void CheckPublisherPolicy();
  bool CheckPublisherPolicyWithNation(Words nation_cd);

  // Notifications
  void IsPushAllow();
  void IsLocalPushAllow();
  void SetPushAllow(bool allow);
  void SetLocalPushAllow(bool allow);
  // The ids stand between bars. It ends in the bridge's not-implemented error.
  void PushPublish(Words memberIds, Words message);
  void RegisterAlarm();
  void CancelAlarm();

  // The library's screens, the server and the device
  void OpenCustomerCenter();
  void OpenTermsAndPolicy();
  bool GeoIPRequest(Words ip);
  void getAdvertisingID();
  void CheckNetworkStatus();

  void ListHandlers(Handlers& handlers) override;

 protected:
  // Subscribes to the bridge's events, and starts the SDK.
  void Start() override;

 private:
  using TextOperation = bool (ZRExampleBase::*)(Words);

  void OnGui() override;
  void ShowPanel(Node& panel);
  void Ask(TextOperation operation);

  // The only way into LogResult, which never shows a secret.
  void ShowResult(std::string_view text);
  // A listener that also shows the answer, below `heading` if there is one.
  Listener LogsAndShows(std::string label, std::string heading);
  // Both log under "<operation> succ: " or "<operation> fail: ". The second also shows the answer, under
  // "<subject> Success " or "<subject> fail ".
  Zumorix::ZREventHandler LogsOutcome(std::string_view operation);
  Zumorix::ZREventHandler Reports(std::string_view operation, std::string_view subject);

  Area windowRect;
  bool show = false;
  std::string message_ = "null";
  TextOperation func_name = nullptr;
};

// The example screens of two other platforms. Neither subscribes to anything, nor starts the SDK.
class ZRWSAExample : public ZRExampleBase {
 public:
  static constexpr std::string_view kScene = "ZRWSAExample";

  void RequestFriendsRank();

  void ListHandlers(Handlers& handlers) override;

 private:
  void Start() override {}
};

class ZRIOSExample : public ZRExampleBase {
 public:
  static constexpr std::string_view kScene = "ZRIOSExample";

 private:
  void Start() override {}
};

void BuildExampleScene(Node& root);
void BuildWSAExampleScene(Node& root);
void BuildIOSExampleScene(Node& root);

}  // namespace Melvo
