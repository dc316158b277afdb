// What the example screen's buttons ask of the bridge.
#include <ranges>

#include "app/settings.h"
#include "screens/sdk_samples/sample_values.h"
#include "screens/sdk_samples/zr_example.h"
#include "sdk/zr_utils.h"

namespace Melvo {
namespace {

using namespace Zumorix;
using ZRUtils::Log;

// RegisterAlarm and CancelAlarm must pass the same id, or the cancel would miss the alarm. That
// sample::kAppId has the same number means nothing.
constexpr int kAlarmId = 1000;
constexpr std::int64_t kAlarmDelay = 1000;
constexpr char kPayload[] = "MY PAYLOAD";
// With the sample ids 1000 and 1 this becomes
// "/apps/1000/leaderboards/1/@default/@default/friendsAll".
constexpr char ZR_REQ_RANK_LIST[] = "/apps/{0}/leaderboards/{1}/@default/@default/friendsAll";
// Sent as it stands and not through fmt::format, so its braces are single.
constexpr char ZR_REQ_RANK_LIST_PARAM[] = R"({ "app_friend_only" : "1" })";

void LogFlag(std::string_view label, bool flag) { Log(fmt::format("{}{}", label, ZRUtils::FlagText(flag))); }

// Purchase2 and Purchase4 toss anew on each call, so repeated purchases try both values of the
// flag.
bool TossIsFirstPay() { return Random().Value() < 0.5f; }

}  // namespace

// Accounts

void ZRExampleBase::LoginByPlayIDGuest() {
  Log("ZR::LoginByPlayIDGuest");
  Log("ZR::small loginByPlayIDGuest");
  Bridge::Instance().LoginByGamePlayIdGuest(Reports("LoginByGamePlayIDGuest", "Login"));
}

void ZRExampleBase::LoginByPlayIDGuestCache() {
  Log("ZR::LoginByPlayIDGuestCache");
  Log("ZR::small loginByPlayIDGuestCache");
  // The answer comes by two ways: the returned text is logged below as the member id, and the
  // handler reports success or failure.
  const std::string cached =
      Bridge::Instance().LoginByGamePlayIdGuestCache(Reports("LoginByGamePlayIDGuestCache", "Login"));
  Log("ZR::LoginByPlayIDGuestCache - member_id : " + cached);
}

void ZRExampleBase::LoginByPlayIDGuest_VKR() {
  Log("ZR::LoginByPlayIDGuest_VKR");
  Log("ZR::small loginByPlayIDGuest_VKR");
  Bridge::Instance().LoginByGamePlayIdGuest_VKR(Reports("LoginByGamePlayIDGuest_VKR", "Login"));
}

void ZRExampleBase::LogoutWithGooglePlay() {
  Log("ZR::LogoutWithGooglePlay");
  Log("ZR::small logoutWithGooglePlay");
  Bridge::Instance().LogoutWithGooglePlay(Reports("LogoutWithGooglePlay", "Login"));
}

// Runs when the prompt is confirmed. An empty text logs in as "GUEST"; any other, such as "123",
// goes to "FB" as the user's id.
bool ZRExampleBase::loginByProviderSNS(Words provider_user_srl) {
  Log("ZR:: loginByProviderSNS" + provider_user_srl);
  // Built by hand because Reports would log a failure under "LoginByProviderSNS fail: ", and this
  // label has no "fail".
  const ZREventHandler handler(LogsAndShows("LoginByProviderSNS succ: ", "Login Success "),
                               LogsAndShows("LoginByProviderSNS: ", "Login fail "));
  Bridge::Instance().LoginByProviderSNS(provider_user_srl.empty() ? "GUEST" : "FB", provider_user_srl, "", "",
                                        handler);
  // Says that the request was made, not that it succeeded. The bool is there to fit TextOperation,
  // the type that Ask takes.
  return true;
}

// Takes no handler, so this screen reports no outcome for it.
void ZRExampleBase::logoutByProviderSNS() { Bridge::Instance().LogoutByProviderSNS(); }

// The user and password come from the settings, and the user alone is logged here. The outcome
// goes to the log but not to LogResult.
void ZRExampleBase::checkOldMemeber() {
  const std::string& user = Settings::Instance().Text("sdk.sampleUser");
  Log("ZR:: username: " + user);
  Bridge::Instance().CheckOldMember(user, Settings::Instance().Text("sdk.samplePassword"),
                                    Logs("ZR:: -checkOldMember Success : ", "ZR:: -checkOldMember Fail : "));
}

// The store

void ZRExampleBase::Purchase1() {
  // Shows its outcome on the screen as well, unlike the purchases below that use LogsOutcome.
  Bridge::Instance().Purchase(sample::kConsumable, Reports("Purchase", "Purchase"));
}

void ZRExampleBase::Purchase2(Words productId) {
  Bridge::Instance().Purchase(productId, TossIsFirstPay(), LogsOutcome("Purchase"));
}

void ZRExampleBase::Purchase3(Words productId) {
  Bridge::Instance().Purchase(productId, kPayload, LogsOutcome("Purchase"));
}

void ZRExampleBase::Purchase4(Words productId) {
  Bridge::Instance().Purchase(productId, TossIsFirstPay(), kPayload, "MY CI", "CI ISSUE DATE",
                              LogsOutcome("Purchase"));
}

void ZRExampleBase::PurcaseOnestore() {
  // Belongs with the One Store application id that Init puts into the start-up properties.
  Bridge::Instance().Purchase(sample::kOneStoreProduct, LogsOutcome("Purchase"));
}

void ZRExampleBase::NonConsumablePurchase() {
  Bridge::Instance().Purchase(sample::kNonConsumable, Reports("Non_Consumable Purchase", "Purchase"));
}

void ZRExampleBase::NonConsumablePurchase2() {
  // Shares its labels with NonConsumablePurchase, so the outcome's label does not tell which of
  // the two products was bought.
  Bridge::Instance().Purchase(sample::kSecondNonConsumable, Reports("Non_Consumable Purchase", "Purchase"));
}

void ZRExampleBase::FinishPurchase2() {
  // Fixed sample ids stand in for a real purchase, and std::nullopt takes the place of a handler.
  Bridge::Instance().FinishPurchase("PURCHASE01", "PAY01", std::nullopt);
}

void ZRExampleBase::RetryUnfinishedPurchase() {
  Log("ZR::show retryUnfinishedPurchase");
  Bridge::Instance().RetryUnfinishedPurchase(Reports("retryUnfinishedPurchase", "get"));
}

void ZRExampleBase::Restore() {
  Log("ZR::Restore Purchase");
  // The second request waits for the first to succeed, and is made from inside its listener. If
  // the first fails, that failure is logged and the chain ends. The verification logs under its
  // own labels, "RestoreAllTransaction verify succ: " and the matching "fail: ".
  const Listener restoreAll(this, [this](Words msg) {
    Log("Restore Purchase succ: ", msg);
    Bridge::Instance().RestoreAllTransaction(LogsOutcome("RestoreAllTransaction verify"));
  });
  Bridge::Instance().RestoreCompletedPurchases(ZREventHandler(restoreAll, Logs("Restore Purchase fail: ")));
}

void ZRExampleBase::getPrice() {
  using namespace sample;
  Log("ZR::getPriceLocalization");
  // These headings put the outcome before the subject, an order that Reports cannot give.
  const ZREventHandler handler(LogsAndShows("price Localization success: ", "Success Price Localization "),
                               LogsAndShows("price Localization fail: ", "Fail Price Localization"));
  // One request asks for four prices, those of two consumables and two subscriptions.
  Bridge::Instance().GetPriceLocalization(
      {kConsumable, kSecondConsumable, kSubscription, kSecondSubscription}, handler);
}

// Consents

void ZRExampleBase::SetAdvertisePolicy(bool agree) { Bridge::Instance().SetAdvertisePolicy(agree, agree); }

void ZRExampleBase::SetAdvertisePolicyLocalTrue(bool agree) {
  Log("ZR::SetAdvertisePolicyLocal true");
  // The one flag fills both arguments, so the two consents cannot be set apart from here.
  Bridge::Instance().SetAdvertisePolicyLocal(agree, agree);
}

void ZRExampleBase::SetAdvertisePolicyLocalFalse(bool agree) {
  Log("ZR::SetAdvertisePolicyLocal false");
  Bridge::Instance().SetAdvertisePolicyLocal(agree, agree);
}

// The bridge answers at once with a bool, so no listener is needed.
void ZRExampleBase::IsAdvertiseTerm() { LogFlag("result: ", Bridge::Instance().IsAdvertiseTerm()); }

void ZRExampleBase::IsAdvertiseNightTerm() { LogFlag("result: ", Bridge::Instance().IsAdvertiseNightTerm()); }

void ZRExampleBase::CheckPublisherPolicy() {
  Bridge::Instance().CheckPublisherPolicy(LogsOutcome("CheckPublisherPolicy"));
}

bool ZRExampleBase::CheckPublisherPolicyWithNation(Words nation_cd) {
  Log("ZR::CheckPublisherPolicyWithNation nation" + nation_cd);
  // Uses the same labels as CheckPublisherPolicy without a nation; the line logged above tells the
  // two apart. An empty text is passed on unchanged.
  Bridge::Instance().CheckPublisherPolicy(nation_cd, LogsOutcome("CheckPublisherPolicy"));
  return true;
}

// Notifications

void ZRExampleBase::IsPushAllow() { LogFlag("ZR::IsPushAllow : ", Bridge::Instance().IsPushAllow()); }

void ZRExampleBase::IsLocalPushAllow() {
  LogFlag("ZR::IsLocalPushAllow : ", Bridge::Instance().IsLocalPushAllow());
}

void ZRExampleBase::SetPushAllow(bool allow) {
  // Logged before the call, so the line shows what was asked for, not what the bridge made of it.
  LogFlag("ZR::SetPushAllow - allow: ", allow);
  Bridge::Instance().SetPushAllow(allow);
}

void ZRExampleBase::SetLocalPushAllow(bool allow) {
  LogFlag("ZR::SetLocalPushAllow - allow: ", allow);
  Bridge::Instance().SetLocalPushAllow(allow);
}

void ZRExampleBase::PushPublish(Words memberIds, Words message) {
  std::vector<std::string> ids;
  // "a|b" gives two ids. Empty places between or after bars count, so "a||b" gives three and "a|"
  // gives two, with an empty one each time. An empty text gives no ids at all.
  for (const auto id : std::views::split(memberIds, '|')) ids.emplace_back(id.begin(), id.end());
  Log(fmt::format("ZR::PushPublish to {}: {}", fmt::join(ids, ", "), message));
  Bridge::Instance().PushPublish(ids, message, std::nullopt);
}

void ZRExampleBase::RegisterAlarm() { Bridge::Instance().RegisterAlarm(kAlarmId, kAlarmDelay, "{}"); }

void ZRExampleBase::CancelAlarm() { Bridge::Instance().CancelAlarm(kAlarmId); }

// The library's screens, the server and the device

void ZRExampleBase::OpenCustomerCenter() {
  Log("ZR::OpenCustomerCenter");
  // A refusal shows in the returned bool and is no more than a warning here.
  if (!Bridge::Instance().OpenCustomerCenter("EN")) ZRUtils::LogWarning("Open customer center failed?");
}

void ZRExampleBase::OpenTermsAndPolicy() {
  Log("ZR::OpenTermsAndPolicy");
  Bridge::Instance().OpenTermsAndPolicy();
}

bool ZRExampleBase::GeoIPRequest(Words ip) {
  Log("ZR::GEO IP Check Region" + ip);
  // The empty heading shows the answer by itself in LogResult. A failure is logged and leaves the
  // text on the screen as it was.
  const ZREventHandler handler(LogsAndShows("GEO IP Request succ: ", ""), Logs("GEO IP Request fail: "));
  // The address is typed in by hand, so the JSON is built from a dictionary, which escapes quotes,
  // and not by joining strings. The request needs no access token.
  Bridge::Instance().Request("/geoip/country/code/info", JSON::ToJson(JSON::Dictionary{{"ip", ip}}), "GET",
                             /*requireAccessToken=*/false, "", handler);
  return true;
}

// The id goes to the screen through ShowResult and is not logged here.
void ZRExampleBase::getAdvertisingID() { ShowResult(Bridge::Instance().GetAdvertisingID()); }

void ZRExampleBase::CheckNetworkStatus() {
  Log(fmt::format("result: {}", Bridge::Instance().CheckNetworkStatus()));
}

void ZRWSAExample::RequestFriendsRank() {
  Log("ZR::RequestFriendsRank");
  // Unlike GeoIPRequest this demands an access token, as it asks for the friends of a player.
  Bridge::Instance().Request(fmt::format(ZR_REQ_RANK_LIST, sample::kAppId, sample::kLeaderboardId),
                             ZR_REQ_RANK_LIST_PARAM, "GET", /*requireAccessToken=*/true, "",
                             Logs("Request succ:", "Request fail:"));
}

}  // namespace Melvo
