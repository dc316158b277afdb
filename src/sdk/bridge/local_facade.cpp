#include "sdk/bridge/local_facade.h"

#include <limits>
#include <stdexcept>

#include "engine/assets/files.h"
#include "sdk/bridge/guid.h"
#include "sdk/constants/constants.h"
#include "sdk/result_records.h"

namespace Zumorix {
namespace {

using namespace Constants::Callbacks;

constexpr std::size_t kChunkSize = 200;
constexpr std::string_view kNation = "ZZ";  // the code for an unknown region
// In place of a key's position, for a call that takes no key.
constexpr int kNoKey = -1;

struct StartUpProperties {
  int appId = 0;
  static auto JsonKeys() {
    return std::tuple{JsonKey{Constants::Properties::APP_ID, &StartUpProperties::appId}};
  }
};

std::filesystem::path File() { return application::DataDir() / "zumorix.json"; }

std::int64_t NowInMilliseconds() {
  return std::chrono::floor<std::chrono::milliseconds>(application::UtcNow()).time_since_epoch().count();
}

const std::string& TextAt(const ZRFacade::Arguments& arguments, std::size_t index) {
  return std::get<std::string>(arguments.at(index));
}

}  // namespace

LocalFacade::LocalFacade() {
  Runtime::Current().On(Phase::Input).Add(this, [this] {
    for (const Message& message : std::exchange(outbox_, {})) console::Guarded([&] { Send(message); });
  });
}

ZRFacade::Value LocalFacade::Call(std::string_view method, const Arguments& arguments) {
  return (this->*FindMethod(method))(arguments);
}

// Answers false as well, for the calls that say at once whether they have begun.
template <const std::string_view& failure, int keyIndex>
ZRFacade::Value LocalFacade::Fail(const Arguments& arguments) {
  Post(keyIndex == kNoKey ? kMainKey : TextAt(arguments, keyIndex), failure, Constants::RESPONSE_LOGIC_FAIL);
  return false;
}

template <bool LocalFacade::Stored::*flag>
ZRFacade::Value LocalFacade::Get(const Arguments&) {
  return stored_.*flag;
}

// One argument for each flag.
template <bool LocalFacade::Stored::*... flags>
ZRFacade::Value LocalFacade::Set(const Arguments& arguments) {
  std::size_t index = 0;
  ((stored_.*flags = std::get<bool>(arguments.at(index++))), ...);
  Save();
  return {};
}

LocalFacade::Method LocalFacade::FindMethod(std::string_view name) {
  using F = LocalFacade;
  static constexpr int kRequestKey = 5;
  static constexpr std::pair<std::string_view, Method> kMethods[] = {
      {"initialize", &F::Accept},
      {"setProperties", &F::SetProperties},

      {"loginByGamePlayIdGuest", &F::LoginAsGuest},
      {"loginByGamePlayIdGuest_VKR", &F::LoginAsGuest},
      {"loginByGamePlayIdGuestCache", &F::LoginAsCachedGuest},
      {"logoutWithGooglePlay", &F::Fail<onLogoutFail>},
      {"LoginByProviderSNS", &F::Fail<onLoginFail>},
      {"LogoutByProviderSNS", &F::Accept},
      {"checkOldMember", &F::Fail<onGetMemberFail>},

      {"purchase", &F::Fail<onPurchaseFail, kNoKey>},
      {"retryUnfinishedPurchase", &F::Fail<onPurchaseFail>},
      {"finishPurchase", &F::Accept},
      {"getPriceLocalization", &F::Fail<onPriceLocalizationFail, kNoKey>},

      {"setAdvertisePolicy", &F::Set<&Stored::advertiseTerm, &Stored::advertiseNightTerm>},
      {"setAdvertisePolicyLocal", &F::Set<&Stored::advertiseTerm, &Stored::advertiseNightTerm>},
      {"isAdvertiseTerm", &F::Get<&Stored::advertiseTerm>},
      {"isAdvertiseNightTerm", &F::Get<&Stored::advertiseNightTerm>},
      {"setPublisherPolicy", &F::Set<&Stored::publisherPolicy>},
      {"checkPublisherPolicy", &F::CheckPublisherPolicy},
      {"hasPermission", &F::Decline},
      {"grantPermissions", &F::Fail<onGrantPermissionsFail>},

      {"setPushAllow", &F::Set<&Stored::pushAllow>},
      {"isPushAllow", &F::Get<&Stored::pushAllow>},
      {"setLocalPushAllow", &F::Set<&Stored::localPushAllow>},
      {"isLocalPushAllow", &F::Get<&Stored::localPushAllow>},
      {"setPushGroup", &F::Fail<onPushGroupFail>},
      {"getPushGroup", &F::Fail<onPushGroupFail>},
      {"registerAlarm", &F::RegisterAlarm},
      {"cancelAlarm", &F::CancelAlarm},

      {"openCustomerCenter", &F::Decline},
      {"openTermsAndPolicy", &F::Fail<onViewError, kNoKey>},
      {"openMergeToZumoID", &F::Fail<onViewError, kNoKey>},

      {"request", &F::Fail<onRequestFail, kRequestKey>},
      {"logTrackingEvent", &F::Accept},
      {"sendelk", &F::Accept},
      {"getAdvertisingID", &F::GetAdvertisingId},
      {"checkNetworkStatus", &F::CheckNetworkStatus},
      {"vibrateDevice", &F::Accept},
      {"vibrateCancel", &F::Accept},
  };
  for (const auto& [known, method] : kMethods) {
    if (known == name) return method;
  }
  throw std::invalid_argument(fmt::format("The facade has no method {}", name));
}

// A file that is missing or damaged is a fresh start.
LocalFacade::Stored LocalFacade::Load() {
  std::error_code unread;
  const Bytes file = ReadFile(File(), unread, kMostStoredBytes);
  if (unread && !IsMissing(unread)) console::Warning("{} is not read: {}", File().string(), unread.message());
  Stored stored = FromJson<Stored>(AsText(file)).value_or(Stored());
  std::erase_if(stored.alarms, [](const Alarm& alarm) { return alarm.due <= NowInMilliseconds(); });
  return stored;
}

void LocalFacade::Save() {
  if (const std::error_code error = ReplaceFile(File(), AsBytes(ToJson(stored_, JsonStyle::Indented)))) {
    console::Warning("Cannot save {}: {}", File().string(), error.message());
  }
}

std::vector<LocalFacade::Alarm> LocalFacade::PendingAlarms() { return Load().alarms; }

ZRFacade::Value LocalFacade::SetProperties(const Arguments& arguments) {
  appId_ = FromJson<StartUpProperties>(TextAt(arguments, 0)).value_or(StartUpProperties()).appId;
  return {};
}

ZRFacade::Value LocalFacade::LoginAsGuest(const Arguments& arguments) {
  if (stored_.guestId.empty()) {
    stored_.guestId = NewGuid();
    Save();
  }
  Post(TextAt(arguments, 0), onLogin, GuestLogin());
  return {};
}

ZRFacade::Value LocalFacade::LoginAsCachedGuest(const Arguments& arguments) {
  std::string cached = stored_.guestId.empty() ? "" : GuestLogin();
  LoginAsGuest(arguments);
  return cached;
}

// The token opens nothing, and is made anew each time so that none is ever stored.
std::string LocalFacade::GuestLogin() const {
  Melvo::LoginByGamePlayIdGuestSuccessData login;
  login.value.access_token = fmt::format("{}|{}|local|{}", NewGuid(), appId_, kNation);
  login.value.is_guest_login = login.value.member.is_guest_login = true;
  login.value.member.member_id = stored_.guestId;
  login.value.member.reg_nation = kNation;
  return ToJson(login);
}

ZRFacade::Value LocalFacade::CheckPublisherPolicy(const Arguments& arguments) {
  const Melvo::CheckPublisherPolicyResultData result{.value = stored_.publisherPolicy};
  Post(TextAt(arguments, 0), onCheckPublisherPolicy, ToJson(result));
  return {};
}

ZRFacade::Value LocalFacade::RegisterAlarm(const Arguments& arguments) {
  const std::int64_t now = NowInMilliseconds();
  const std::int64_t delay =
      std::min(std::get<std::int64_t>(arguments.at(1)), std::numeric_limits<std::int64_t>::max() - now);
  const Alarm alarm{std::get<int>(arguments.at(0)), now + delay, TextAt(arguments, 2)};
  std::erase_if(stored_.alarms, [&](const Alarm& pending) { return pending.id == alarm.id; });
  stored_.alarms.push_back(alarm);
  std::ranges::sort(stored_.alarms, {}, &Alarm::id);
  Save();
  return {};
}

ZRFacade::Value LocalFacade::CancelAlarm(const Arguments& arguments) {
  const int id = std::get<int>(arguments.at(0));
  if (std::erase_if(stored_.alarms, [id](const Alarm& pending) { return pending.id == id; }) > 0) Save();
  return {};
}

// What a device answers when its owner has refused tracking.
ZRFacade::Value LocalFacade::GetAdvertisingId(const Arguments&) {
  return "00000000-0000-0000-0000-000000000000";
}

ZRFacade::Value LocalFacade::CheckNetworkStatus(const Arguments&) {
  return static_cast<int>(application::InternetReachability());
}

void LocalFacade::Post(std::string_view key, std::string_view method, std::string_view parameter) {
  outbox_.push_back({std::string(key), std::string(method), std::string(parameter)});
}

void LocalFacade::Send(const Message& message) {
  const auto& [key, method, parameter] = message;
  if (parameter.size() <= kChunkSize) return messageSent(fmt::format("{}|{}|{}", key, method, parameter));

  const std::size_t count = (parameter.size() + kChunkSize - 1) / kChunkSize;
  for (std::size_t i = 0; i < count; ++i) {
    chunkSent(fmt::format("{}|{}|{}|{}|{}", key, method, i + 1, count,
                          parameter.substr(i * kChunkSize, kChunkSize)));
  }
}

}  // namespace Zumorix
