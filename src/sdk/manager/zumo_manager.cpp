// Start-up, notifications, consents and the library's own screens.

#include "sdk/manager/zumo_manager.h"

#include "sdk/manager/answers.h"
#include "sdk/manager/push_client.h"
#include "sdk/property_builder.h"
#include "sdk/zumorix_settings.h"

namespace Melvo {
namespace {

using namespace Zumorix;

// The message that an alarm carries as JSON. RegisterAlarm fills in only the title and the
// content, so the type keeps its default.
struct LocalPushData {
  std::string type = "alarm";
  std::string title;
  std::string content;

  static auto JsonKeys() {
    return std::tuple{JsonKey{"type", &LocalPushData::type}, JsonKey{"title", &LocalPushData::title},
                      JsonKey{"content", &LocalPushData::content}};
  }
};

// The settings vary by build or project, while the flags given as literals are the same for every
// start. The resulting text holds the app's secret, so it must not reach a log.
std::string StartUpProperties() {
  return PropertyBuilder(ZumorixSettings::ZumoAppId(), ZumorixSettings::ZumoAppKey(),
                         ZumorixSettings::ZumoAppSecret())
      .TargetServer(ZumorixSettings::TargetServer())
      .LogLevel(ZumorixSettings::LogLevel())
      .ShareUdid(true)
      .AndroidUseImei(true)
      .UseAnalytics(true)
      .UseRetryUnfinishedPurchaseOnLogin(false)
      .AndroidMarket(ZumorixSettings::AndroidMarket())
      .AndroidScreenOrientation(ZumorixSettings::AndroidScreenOrientation())
      .AndroidCsboardOrientation(ZumorixSettings::AndroidCSBoardOrientation())
      .ToJSON();
}

// The events that the manager listens to, although the game has no use for them.
auto IgnoredEvents() {
  // AddListener and RemoveListener both walk this one list, which keeps them in step. The array
  // needs pointers of one type, so an event with another signature cannot join it.
  return std::array{&SdkBridge().OnViewError, &SdkBridge().OnReceiveNotification,
                    &PushClient::Instance().TokenReceived, &PushClient::Instance().MessageReceived};
}

// Passes an answer on, and notes that it came.
template <class... Args>
Callback<void(Args...)> Noting(std::shared_ptr<bool> answered, Callback<void(Args...)> callback) {
  // The flag is shared with the waiting task, and the callback is copied, as the answer may come
  // long after the call that asked for it.
  return [answered, callback](Args... args) {
    *answered = true;
    // Runs after the flag is set, so the wait ends even if the callback throws.
    callback(args...);
  };
}

// A limit of 0 switches the timeout off, which is why the empty timeout callback is never called.
Task UntilAnswered(std::shared_ptr<bool> answered) {
  return ZumoManager::WaitConditionValue([answered] { return *answered; }, 0, {});
}

}  // namespace

// The listeners go in before Initialize, so that an event raised while the library starts is
// heard. Later calls return at once until Clear resets the flag.
void ZumoManager::InitSdk() {
  if (_isInit) return;
  AddListener();
  SdkBridge().Initialize(StartUpProperties());
  _isInit = true;
}

// The library stays started and its listeners stay in place, as do the redelivered purchases. With
// the online flag down, LoginByGamePlayIdGuestCache works again.
void ZumoManager::Init() {
  _isCacheLogin = _isOnlineLogin = false;
  playerData = {};
}

// Leaves playerData and the redelivered purchases as they are; only Init resets the former.
void ZumoManager::Clear() {
  RemoveListener();
  _isInit = _isCacheLogin = _isOnlineLogin = false;
}

// `this` is the key by which RemoveListener finds these handlers again, so an event added here
// needs its removal there.
void ZumoManager::AddListener() {
  ZRPlugController& bridge = SdkBridge();
  bridge.OnViewClose.Add(this, &ZumoManager::OnViewClose);
  bridge.OnRetryPurchase.Add(this, &ZumoManager::OnRetryPurchase);
  // These two handlers drive the flag that RetryUnfinishedPurchaseEnd() returns: down when a retry
  // starts, up when it ends.
  bridge.OnRetryUnfinishedPurchaseStart.Add(this, [this](Text) { _retryUnfinishedPurchaseEnd = false; });
  bridge.OnRetryUnfinishedPurchaseEnd.Add(this, [this](Text) { _retryUnfinishedPurchaseEnd = true; });
  for (auto* event : IgnoredEvents()) event->Add(this, [](Text) {});
}

void ZumoManager::RemoveListener() {
  ZRPlugController& bridge = SdkBridge();
  bridge.OnViewClose.Remove(this);
  bridge.OnRetryPurchase.Remove(this);
  bridge.OnRetryUnfinishedPurchaseStart.Remove(this);
  bridge.OnRetryUnfinishedPurchaseEnd.Remove(this);
  for (auto* event : IgnoredEvents()) event->Remove(this);
}

void ZumoManager::RegisterAlarm(int alarmId, Text title, Text content, std::int64_t milliseconds) {
  const LocalPushData message{.title = title, .content = content};
  // The message is turned into JSON inside the guarded step too, so a failure there drops the
  // alarm just as a failed registration does.
  DroppingErrors([&] { SdkBridge().RegisterAlarm(alarmId, milliseconds, JSON::ToJson(message)); });
}

void ZumoManager::CancelAlarm(int alarmId) { SdkBridge().CancelAlarm(alarmId); }

void ZumoManager::SetPushAllow(bool allow) {
  SdkBridge().SetPushAllow(allow);
  SdkBridge().SetLocalPushAllow(allow);
}

// Both settings are read before they are combined, so the second call is made even when the first
// gives true. Remote off and local on gives true.
bool ZumoManager::IsPushAllow() {
  const bool remote = SdkBridge().IsPushAllow();
  const bool local = SdkBridge().IsLocalPushAllow();
  return remote || local;
}

void ZumoManager::CheckPublisherPolicy(PolicyCallback successCallback, CodeCallback failCallback) {
  CheckPublisherPolicy(std::nullopt, std::move(successCallback), std::move(failCallback));
}

// Both forms, and both coroutines, end up here. The handlers hold `this`, so the manager must
// outlive the request.
void ZumoManager::CheckPublisherPolicy(std::optional<std::string> nation_cd, PolicyCallback successCallback,
                                       CodeCallback failCallback) {
  using Result = CheckPublisherPolicyResultData;
  // The answer supplies only the code; the two consents are read from the library when it arrives.
  // The first is read into a variable because the order in which arguments are evaluated is not
  // fixed.
  const auto success = [this, successCallback](const Result& result) {
    const bool advertiseTerm = IsAdvertiseTerm();
    successCallback(result.response_code, advertiseTerm, IsAdvertiseNightTerm());
  };
  const auto fail = [failCallback](const Result& result) { failCallback(result.response_code); };
  const ZREventHandler handler(Reading<Result>(success), Reading<Result>(fail));
  // Without a nation the bridge's own overload is used, rather than passing an empty value on.
  if (nation_cd) {
    SdkBridge().CheckPublisherPolicy(nation_cd, handler);
  } else {
    SdkBridge().CheckPublisherPolicy(handler);
  }
}

void ZumoManager::SetPublisherPolicy(bool agree) { SdkBridge().SetPublisherPolicy(agree); }

void ZumoManager::SetAdvertisePolicy(bool adTermsAgree, bool adNightAgree) {
  SdkBridge().SetAdvertisePolicy(adTermsAgree, adNightAgree);
}

void ZumoManager::SetAdvertisePolicyLocal(bool adTermsAgree, bool adNightAgree) {
  SdkBridge().SetAdvertisePolicyLocal(adTermsAgree, adNightAgree);
}

bool ZumoManager::IsAdvertiseTerm() { return SdkBridge().IsAdvertiseTerm(); }

bool ZumoManager::IsAdvertiseNightTerm() { return SdkBridge().IsAdvertiseNightTerm(); }

// With nothing missing, `onResult` runs before this method returns; otherwise it runs when the
// library answers. Callers must cope with both.
void ZumoManager::CheckPermission(FlagCallback onResult) {
  using enum Constants::Android::Permission;
  // The result is used as the list of permissions still to be granted, not as a yes or no. If only
  // CAMERA is granted already, the player is asked for the other two.
  const auto missing = SdkBridge().HasPermissions({CAMERA, READ_PHONE_STATE, GET_ACCOUNTS});
  if (missing.empty()) return onResult(true);
  SdkBridge().GrantPermissions(
      missing, ZREventHandler([onResult](Text) { onResult(true); }, [onResult](Text) { onResult(false); }));
}

void ZumoManager::OpenTermsAndPolicy() { SdkBridge().OpenTermsAndPolicy(); }

void ZumoManager::OpenCustomerCenter(Text nation_cd) { SdkBridge().OpenCustomerCenter(nation_cd); }

// The callback is stored before the view opens, so a close that comes early still finds it. It
// replaces any earlier one, whereas the overload with a nation leaves the stored one alone.
void ZumoManager::OpenCustomerCenter(ResultBannerDelegate _onBannerCloseCallback) {
  onBannerCloseCallback = std::move(_onBannerCloseCallback);
  SdkBridge().OpenCustomerCenter();
}

void ZumoManager::OnViewClose(Text msg) {
  const auto closed = JSON::FromJson<ViewCloseData>(msg);
  // A copy, as the callback may open another view and so replace itself.
  const ResultBannerDelegate callback = onBannerCloseCallback;
  // The kind is passed on only for code 0: a customer centre closed with code 0 reports 3, but
  // with code 600 it reports 0. An empty message also gives 0, and an unreadable one throws before
  // this point.
  callback(closed && closed->response_code == 0 ? closed->value.view_kind : 0);
}

std::string ZumoManager::GetAdvertisingID() { return SdkBridge().GetAdvertisingID(); }

void ZumoManager::LogTrackingEvent(Text category, Text action) {
  SdkBridge().LogTrackingEvent(category, action);
}

// The parameters are taken by value because a coroutine outlives the call that starts it, and
// references could dangle after the first frame. An empty condition, or one that already holds,
// ends the wait without spending a frame.
Task ZumoManager::WaitConditionValue(Callback<bool()> condition, float limitedTime,
                                     FlagCallback timeoutResult) {
  for (float elapsed = 0; condition && !condition();) {
    // Time is added before the comparison, so the current frame counts at the first check. With a
    // limit of 1 and frames of 0.4, the sums are 0.4, 0.8 and 1.2, and the third check gives up
    // after two frames of waiting.
    elapsed += Time().UnscaledDelta();
    if (limitedTime > 0 && elapsed > limitedTime) co_return timeoutResult(true);
    co_await NextFrame();
  }
}

Task ZumoManager::RetryUnfinishedPurchase_Cor(RetryCallback successCallback, CodeCallback failCallback) {
  // Starts as false, since make_shared value-initialises it. It is shared because the library's
  // handlers may hold it longer than this coroutine lives.
  const auto answered = std::make_shared<bool>();
  // Both callbacks are wrapped, as a failure ends the wait just as a success does.
  RetryUnfinishedPurchase(Noting(answered, successCallback), Noting(answered, failCallback));
  Task wait = UntilAnswered(answered);
  co_await wait;
}

// Not a coroutine itself: it hands back the task of the other form, which owns the callbacks.
Task ZumoManager::CheckPublisherPolicy_Cor(PolicyCallback successCallback, CodeCallback failCallback) {
  return CheckPublisherPolicy_Cor(std::nullopt, std::move(successCallback), std::move(failCallback));
}

Task ZumoManager::CheckPublisherPolicy_Cor(std::optional<std::string> nation_cd,
                                           PolicyCallback successCallback, CodeCallback failCallback) {
  const auto answered = std::make_shared<bool>();
  // The nation is copied here, so the coroutine keeps its own while it waits.
  CheckPublisherPolicy(nation_cd, Noting(answered, successCallback), Noting(answered, failCallback));
  Task wait = UntilAnswered(answered);
  co_await wait;
}

}  // namespace Melvo
