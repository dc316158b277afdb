/*
 * Runs the example screen: its panels, its text prompt, its message window and the listeners that
 * report answers. Start subscribes, initializes the SDK and opens the main panel. An operation
 * that needs text goes through Ask, which remembers a method, and input_ok, which calls it with
 * what was typed. Answers reach the log and, for some operations, LogResult as well. ListHandlers
 * ties names to the methods.
 */
#include "screens/sdk_samples/zr_example.h"

#include "screens/sdk_samples/sample_values.h"
#include "sdk/secrets.h"
#include "sdk/zr_utils.h"

namespace Melvo {
namespace {

using namespace Zumorix;

constexpr float kExitButtonHeight = 64;

// The corner lies a quarter of the way in and the size is half the screen: 1280 by 720 gives a
// corner at 320, 180 and a size of 640 by 360.
ImmediateGui::Area MiddleOfTheScreen() {
  const Vec2 corner(application::ScreenSize() / 4);
  const Vec2 size(application::ScreenSize() / 2);
  return {corner.x, corner.y, size.x, size.y};
}

// The comma stays at the end of its line, so "a,b" becomes "a,", a line break and "b". Commas
// inside quoted values break too, so the result is for reading, not for parsing.
std::string BreakAfterCommas(std::string_view text) {
  std::string broken;
  for (const char c : text) {
    broken += c;
    if (c == ',') broken += '\n';
  }
  return broken;
}

}  // namespace

// The window is measured once, here; a later change of the screen's size does not move it.
ZRExampleBase::ZRExampleBase() : windowRect(MiddleOfTheScreen()) {}

void ZRExampleBase::Start() {
  SampleScreen::Start();
  Bridge& bridge = Bridge::Instance();
  bridge.OnViewError.Add(Logs("OnViewError"));
  bridge.OnReceiveNotification.Add(Logs("OnReceiveNotification"));
  bridge.OnUnfinishPurchaseCount.Add(Logs("OnUnfinishPurchaseCount"));
  // Comes after the subscriptions, so that events raised during the initialization find their
  // listeners.
  Init();
  MainPanel->SetActive(true);
  for (Node* panel : {MemberShipPanel, PurchasePanel, ETCPanel}) panel->SetActive(false);
}

void ZRExampleBase::Init() {
  ZRUtils::Log("ZR::Init");
  const std::string properties = CommonProperties()
                                     .ShareUdid(true)
                                     .UseRetryUnfinishedPurchaseOnLogin(false)
                                     .AndroidOnestoreApplicationId(sample::kOneStoreApplicationId)
                                     .ToJSON();
  // The builder was given the app's key and secret, so the text for the screen passes through
  // ShowResult, while the bridge receives the JSON unaltered.
  ShowResult("init Success!! \n" + properties);
  Bridge::Instance().Initialize(properties);
}

void ZRExampleBase::OnGui() {
  if (!show) return;
  GuiWindow(windowRect, "callback message", [this] {
    // The button takes the bottom strip and the text gets what lies between the title and it. A
    // window 360 high puts the button's top at 296.
    const float exitTop = windowRect.height - kExitButtonHeight;
    GuiScrollingText({0, kGuiTitleHeight, windowRect.width, exitTop - kGuiTitleHeight},
                     BreakAfterCommas(message_), {.alignment = Alignment::TopLeft});
    if (GuiButton({0, exitTop, windowRect.width, kExitButtonHeight}, "Exit", {})) show = false;
  });
}

// Hides the main panel alone. It expects to be called from there, with no other operation panel
// open.
void ZRExampleBase::ShowPanel(Node& panel) {
  MainPanel->SetActive(false);
  panel.SetActive(true);
}

void ZRExampleBase::BacktoMain() {
  for (Node* panel : {MemberShipPanel, PurchasePanel, ETCPanel}) {
    if (!panel->IsActiveSelf()) continue;
    panel->SetActive(false);
    // At most one of the three panels is open at a time, so the search can end at the first.
    break;
  }
  MainPanel->SetActive(true);
}

// A second call before the prompt is answered replaces the operation, and text already typed stays
// in the field.
void ZRExampleBase::Ask(TextOperation operation) {
  InputPanel->SetActive(true);
  func_name = operation;
}

void ZRExampleBase::input_ok() {
  InputPanel->SetActive(false);
  // Takes the text and empties the field in one step, so that the next prompt starts blank.
  const std::string parameter = std::exchange(InputParameter->text, {});
  ZRUtils::Log("ZR:: Parameter : " + parameter);
  // The pointer is null until the first Ask and keeps its value after the call. The operation's
  // bool result is dropped, as the outcome arrives through its listeners.
  if (func_name) (this->*func_name)(parameter);
}

void ZRExampleBase::input_cancel() {
  InputPanel->SetActive(false);
  InputParameter->text.clear();
}

// "ResetDevice" is logged as "ZR:ResetDevice", with one colon; another name, such as "Foo", as
// "ZR::Foo".
void ZRExampleBase::LogOnly(Words operation) {
  ZRUtils::Log((operation == "ResetDevice" ? "ZR:" : "ZR::") + operation);
}

void ZRExampleBase::ShowResult(std::string_view text) { LogResult->SetText(WithholdSecrets(text)); }

ZRExampleBase::Listener ZRExampleBase::LogsAndShows(std::string label, std::string heading) {
  // The label and heading are copied into the lambda, since the answer comes after this call has
  // ended. With an empty heading the message stands alone, without a blank first line.
  return {this, [this, label, heading](Words msg) {
            ZRUtils::Log(label, msg);
            ShowResult(heading.empty() ? msg : heading + "\n" + msg);
          }};
}

ZREventHandler ZRExampleBase::LogsOutcome(std::string_view operation) {
  return Logs(fmt::format("{} succ: ", operation), fmt::format("{} fail: ", operation));
}

// Reports("retryUnfinishedPurchase", "get") logs a success under "retryUnfinishedPurchase succ: "
// and shows it below "get Success ". The views are turned into strings at once, so they need not
// outlive the call.
ZREventHandler ZRExampleBase::Reports(std::string_view operation, std::string_view subject) {
  return {LogsAndShows(fmt::format("{} succ: ", operation), fmt::format("{} Success ", subject)),
          LogsAndShows(fmt::format("{} fail: ", operation), fmt::format("{} fail ", subject))};
}

// Each name repeats its method's spelling exactly, odd ones included, so a method that is renamed
// needs its text here looked at too. Methods without arguments and those that take a flag or texts
// are added in the same way.
void ZRExampleBase::ListHandlers(Handlers& handlers) {
  handlers.Add("Init", &ZRExampleBase::Init);
  handlers.Add("Membership", &ZRExampleBase::Membership);
  handlers.Add("Purchase", &ZRExampleBase::Purchase);
  handlers.Add("ETC", &ZRExampleBase::ETC);
  handlers.Add("BacktoMain", &ZRExampleBase::BacktoMain);
  handlers.Add("Open", &ZRExampleBase::Open);
  handlers.Add("loginByProviderSNSDelegate", &ZRExampleBase::loginByProviderSNSDelegate);
  handlers.Add("CheckPublisherPolicyDelegate", &ZRExampleBase::CheckPublisherPolicyDelegate);
  handlers.Add("GeoIPRequestDelegate", &ZRExampleBase::GeoIPRequestDelegate);
  handlers.Add("input_ok", &ZRExampleBase::input_ok);
  handlers.Add("input_cancel", &ZRExampleBase::input_cancel);
  handlers.Add("LogOnly", &ZRExampleBase::LogOnly);
  handlers.Add("LoginByPlayIDGuest", &ZRExampleBase::LoginByPlayIDGuest);
  handlers.Add("LoginByPlayIDGuestCache", &ZRExampleBase::LoginByPlayIDGuestCache);
  handlers.Add("LoginByPlayIDGuest_VKR", &ZRExampleBase::LoginByPlayIDGuest_VKR);
  handlers.Add("LogoutWithGooglePlay", &ZRExampleBase::LogoutWithGooglePlay);
  handlers.Add("logoutByProviderSNS", &ZRExampleBase::logoutByProviderSNS);
  handlers.Add("checkOldMemeber", &ZRExampleBase::checkOldMemeber);
  handlers.Add("Purchase1", &ZRExampleBase::Purchase1);
  handlers.Add("Purchase2", &ZRExampleBase::Purchase2);
  handlers.Add("Purchase3", &ZRExampleBase::Purchase3);
  handlers.Add("Purchase4", &ZRExampleBase::Purchase4);
  handlers.Add("PurcaseOnestore", &ZRExampleBase::PurcaseOnestore);
  handlers.Add("NonConsumablePurchase", &ZRExampleBase::NonConsumablePurchase);
  handlers.Add("NonConsumablePurchase2", &ZRExampleBase::NonConsumablePurchase2);
  handlers.Add("FinishPurchase2", &ZRExampleBase::FinishPurchase2);
  handlers.Add("RetryUnfinishedPurchase", &ZRExampleBase::RetryUnfinishedPurchase);
  handlers.Add("Restore", &ZRExampleBase::Restore);
  handlers.Add("getPrice", &ZRExampleBase::getPrice);
  handlers.Add("SetAdvertisePolicy", &ZRExampleBase::SetAdvertisePolicy);
  handlers.Add("SetAdvertisePolicyLocalTrue", &ZRExampleBase::SetAdvertisePolicyLocalTrue);
  handlers.Add("SetAdvertisePolicyLocalFalse", &ZRExampleBase::SetAdvertisePolicyLocalFalse);
  handlers.Add("IsAdvertiseTerm", &ZRExampleBase::IsAdvertiseTerm);
  handlers.Add("IsAdvertiseNightTerm", &ZRExampleBase::IsAdvertiseNightTerm);
  handlers.Add("CheckPublisherPolicy", &ZRExampleBase::CheckPublisherPolicy);
  handlers.Add("IsPushAllow", &ZRExampleBase::IsPushAllow);
  handlers.Add("IsLocalPushAllow", &ZRExampleBase::IsLocalPushAllow);
  handlers.Add("SetPushAllow", &ZRExampleBase::SetPushAllow);
  handlers.Add("SetLocalPushAllow", &ZRExampleBase::SetLocalPushAllow);
  handlers.Add("PushPublish", &ZRExampleBase::PushPublish);
  handlers.Add("RegisterAlarm", &ZRExampleBase::RegisterAlarm);
  handlers.Add("CancelAlarm", &ZRExampleBase::CancelAlarm);
  handlers.Add("OpenCustomerCenter", &ZRExampleBase::OpenCustomerCenter);
  handlers.Add("OpenTermsAndPolicy", &ZRExampleBase::OpenTermsAndPolicy);
  handlers.Add("getAdvertisingID", &ZRExampleBase::getAdvertisingID);
  handlers.Add("CheckNetworkStatus", &ZRExampleBase::CheckNetworkStatus);
}

void ZRWSAExample::ListHandlers(Handlers& handlers) {
  // Adds the shared operations first, so this screen offers all of them besides its own.
  ZRExampleBase::ListHandlers(handlers);
  handlers.Add("RequestFriendsRank", &ZRWSAExample::RequestFriendsRank);
}

}  // namespace Melvo
