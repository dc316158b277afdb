/*
 * The tests cover the manager that the game uses on top of the bridge: start-up, logins,
 * purchases, policies, permissions and timed waits. A recording facade stands below it, so a test
 * sets return values, sends answers as JSON text and compares what the listeners heard. The
 * manager is a shared instance whose login state lasts between calls, so tests that log in
 * repeatedly reset it with Init. The last tests check that secrets stay out of the log and that
 * mangled messages cause nothing worse than one known exception.
 */
#include "app/seams.h"
#include "app/settings.h"
#include "sdk/manager/zumo_manager.h"
#include "sdk/secrets.h"
#include "sdk/zr_utils.h"
#include "sdk_test.h"
#include "support/mutate.h"

namespace Zumorix {
namespace {

using namespace testing;
using Melvo::ZumoManager;

// The token spells out SECRET so that the console tests can search for it, while the purchase
// tests expect it in the receipt.
constexpr std::string_view kBought =
    R"({"value":{"developer_payload":"load","purchase_token":"SECRET","transaction_id":"t1","pay_id":"p1","new":1}})";

// The token's parts are separated by bars: the second is the app id and the fourth the nation. The
// member's reg_nation is a separate value, which is why the defaults differ, KR against JP.
// Doubled braces are how fmt writes a single one.
std::string Account(std::string_view member, std::string_view nation = "KR",
                    std::string_view token = "a|42|b|JP", std::string_view conflict = "") {
  return fmt::format(R"({{"value":{{"access_token":"{}","conflict_member_id":"{}",)"
                     R"("member":{{"member_id":"{}","reg_nation":"{}","is_guest_login":true}}}}}})",
                     token, conflict, member, nation);
}

class Manager : public SdkTest {
 protected:
  // The cached account is the call's immediate return value. The online answer is a separate step,
  // which the test sends afterwards with Answer.
  void Login(std::string cached) {
    facade.results["loginByGamePlayIdGuestCache"] = cached;
    manager.LoginByGamePlayIdGuestCache(Hear("success"), Hear("fail"), Hear("conflict"));
  }

  ZumoManager& manager = ZumoManager::Instance();
};

TEST_F(Manager, StartsTheLibraryOnceWithTheSettings) {
  for (const auto& [name, value] : {std::pair{"sdk.appId", "5"},
                                    {"sdk.appKey", "k1"},
                                    {"sdk.appSecret", "s1"},
                                    {"sdk.targetServer", "ORVO_REAL"},
                                    {"sdk.logLevel", "ERROR"},
                                    {"sdk.androidMarket", "ONESTORE"},
                                    {"sdk.androidCsboardOrientation", "SENSOR_LANDSCAPE"}}) {
    // The settings must be in place before InitSdk, which turns names into numbers: ONESTORE
    // becomes 5 and SENSOR_LANDSCAPE becomes 2 in the expected call.
    Melvo::Settings::Instance().Set(name, value);
  }
  manager.InitSdk();
  // The second call must leave no trace, so exactly one setProperties is expected.
  manager.InitSdk();
  EXPECT_THAT(facade.TakeCalls(),
              ElementsAre(R"(setProperties("{"app_id":5,"app_key":"k1","app_secret":"s1","share_udid":true,)"
                          R"("use_analytics":true,"target_server":4,"log_level":1,)"
                          R"("use_retry_unfinished_purchase_onlogin":false,"external_platform_code":0,)"
                          R"("android_target_market":5,"android_screen_orientation":1,)"
                          R"("android_csboard_orientation":2,"use_imei":true}"))"));

  // Clear takes the manager's listeners off the bridge, so the announcement that follows changes
  // nothing. InitSdk then adds them again, and the count of 1 shows that they are not doubled.
  manager.Clear();
  facade.Announce("onRetryUnfinishedPurchaseEnd", "");
  EXPECT_FALSE(manager.RetryUnfinishedPurchaseEnd());
  manager.InitSdk();
  EXPECT_EQ(bridge.OnViewClose.Count(), 1u);
  facade.Announce("onRetryUnfinishedPurchaseEnd", "");
  EXPECT_TRUE(manager.RetryUnfinishedPurchaseEnd());
  // A new start takes back the end noted before it.
  facade.Announce("onRetryUnfinishedPurchaseStart", "");
  EXPECT_FALSE(manager.RetryUnfinishedPurchaseEnd());
}

TEST_F(Manager, AlarmsAndPushSwitches) {
  facade.results["isPushAllow"] = true;
  manager.RegisterAlarm(2, "Say \"hi\"", "기타", 90);
  // One switch sets push and local push together, and reading it asks for both.
  manager.SetPushAllow(true);
  EXPECT_TRUE(manager.IsPushAllow());
  EXPECT_THAT(
      facade.TakeCalls(),
      ElementsAre(R"(registerAlarm(2, 90L, "{"type":"alarm","title":"Say \"hi\"","content":"기타"}"))",
                  "setPushAllow(true)", "setLocalPushAllow(true)", "isPushAllow()", "isLocalPushAllow()"));
  facade.broken = true;
  // Registering an alarm swallows a failure of the facade, while cancelling passes it on to the
  // caller.
  EXPECT_NO_THROW(manager.RegisterAlarm(1, "", "", 1));
  EXPECT_THROW(manager.CancelAlarm(1), std::runtime_error);
}

// A conflict is a cached account whose member or nation differs from the answer's, or an answer
// that names a conflicting member. Without a readable cached account there is nothing to compare,
// so the login succeeds. An answer that is unreadable, or whose token has no number as app id,
// ends in no callback at all.
TEST_F(Manager, ALoginEndsInOneCallbackAtMost) {
  const struct {
    std::string cached, answer;
    std::vector<std::string> heard;
  } cases[] = {
      {"", Account("ann"), {"success"}},
      {"not JSON", Account("ann"), {"success"}},
      {Account("ann", "KR", "old"), Account("ann"), {"success"}},
      {Account("bob"), Account("ann"), {"conflict"}},
      {Account("ann", "US"), Account("ann"), {"conflict"}},
      {Account("ann"), Account("ann", "KR", "t", "bob"), {"conflict"}},
      {"", Account("ann", "KR", "a|x|b|JP"), {}},
      {"", "not JSON", {}},
      {"", "", {}},
  };
  for (const auto& [cached, answer, heard] : cases) {
    SCOPED_TRACE(cached + " then " + answer);
    // Forgets the previous case's account, which would otherwise influence this one.
    manager.Init();
    Login(cached);
    // True for each readable account, even if the online answer then turns out to conflict.
    EXPECT_EQ(manager.IsCacheLogin(), cached.starts_with('{'));
    facade.Answer("onLogin", answer);
    EXPECT_EQ(TakeHeard(), heard);
    EXPECT_EQ(manager.IsOnlineLogin(), heard == std::vector<std::string>{"success"});
  }

  Login("");
  facade.Answer("onLoginFail", R"({"response_code":100})");
  manager.LogoutWithGooglePlay(Hear("out"), Hear("still in"));
  // An answer without a response_code is reported as -1.
  facade.Answer("onLogoutFail", "{}");
  EXPECT_THAT(TakeHeard(), ElementsAre("fail ResponseCode : 100", "still in ResponseCode : -1"));
}

TEST_F(Manager, TheAccountComesFromTheCacheAndThenFromTheAnswer) {
  Login(Account("ann"));
  // The cached account gives the member, but the app id stays 0 until the answer's token has been
  // read.
  EXPECT_EQ(std::tuple(manager.ZumoID(), manager.AppID(), manager.RegPath()), std::tuple("ann", 0, "C"));
  facade.Answer("onLogin", Account("ann"));
  // The nation now comes from the token's fourth part, JP, and not from the member's KR.
  EXPECT_EQ(std::tuple(manager.AppID(), manager.Nation()), std::tuple(42, "JP"));

  // Once online, another login makes no call and is not heard either: the list at the end holds a
  // single "success".
  facade.TakeCalls();
  Login(Account("ann"));
  EXPECT_THAT(facade.TakeCalls(), IsEmpty());

  // This login has no cached text to compare with, and must still be answered.
  manager._LoginByGamePlayIdGuest(false, Hear("again"), {}, {});
  facade.Answer("onLogin", Account("ann", "KR", "a|42|b"));
  // A token of three parts has no nation. The app id falls back to 0 with it, yet the login still
  // succeeds.
  EXPECT_EQ(std::tuple(manager.AppID(), manager.Nation()), std::tuple(0, ""));
  EXPECT_THAT(TakeHeard(), ElementsAre("success", "again"));
}

TEST_F(Manager, PurchasesReportTheirReceiptOrWhyTheyFailed) {
  // Puts the key in angle brackets, so the expected texts show which message was looked up. Codes
  // 20013 and 20025 have one of their own; 20001 gets the plain text.
  Melvo::Seams::Instance().localise = [](std::string_view key) { return fmt::format("<{}>", key); };
  manager.Purchase("gem", Hear("bought"), Hear("failed"));
  facade.Announce("onPurchase", kBought);
  for (const int code : {20013, 20025, 20001}) {
    // The stored handler is not used up by an answer, so one purchase call hears the success and
    // all three failures.
    facade.Announce("onPurchaseFail", fmt::format(R"({{"response_code":{}}})", code));
  }
  manager._Purchase("gem", Hear("result"));
  facade.Announce("onPurchase", kBought);
  facade.Announce("onPurchaseFail", "{}");
  // Valid JSON of the wrong shape throws instead of being reported as a failed purchase.
  EXPECT_THROW(facade.Announce("onPurchase", "[]"), std::runtime_error);
  EXPECT_THAT(TakeHeard(), ElementsAre("bought load SECRET t1 p1", "failed 20013 <PURCHASE_ERROR_02>",
                                       "failed 20025 <PURCHASE_ERROR_06>", "failed 20001 Purchase fail",
                                       "result true gem load SECRET t1 p1", "result false gem    "));
}

// Transaction t1 comes first through the retry event and then again in the answer's list. The
// callback gets both entries of that list, but the kept record for t1 stays the first one, with p1
// instead of "late".
TEST_F(Manager, ATransactionThatIsDeliveredTwiceIsKeptOnce) {
  manager.InitSdk();
  facade.Announce("onRetryPurchase", kBought);
  std::size_t delivered = 0;
  const TaskHandle task = bridge.StartTask(
      manager.RetryUnfinishedPurchase_Cor([&](const auto& record) { delivered = record->value.size(); }, {}));
  Frames(3);
  // The coroutine waits for the answer, however many frames pass.
  EXPECT_TRUE(task.IsRunning());
  facade.Answer("onPurchase",
                R"({"value":[{"transaction_id":"t1","pay_id":"late"},{"transaction_id":"t2"}]})");
  Frames();
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(delivered, 2u);
  EXPECT_THAT(manager.RetryPurchases(),
              ElementsAre(Pair("t1", Field(&ZumoManager::RetryPurchaseData::payid, "p1")), Pair("t2", _)));
}

TEST_F(Manager, RestoringGoesOnOnlyWhenThereIsSomethingToRestore) {
  manager.RestoreCompletedPurchases();
  facade.Announce("onRestoreCompleted", "{}");
  // With no count in the answer there is no second step, and so no handler is stored for it. A
  // count of 2 starts that step.
  EXPECT_FALSE(bridge.OnRestoreCompletedPurchases);
  facade.Announce("onRestoreCompleted", R"({"value":{"restore_count":2}})");
  EXPECT_TRUE(bridge.OnRestoreCompletedPurchases);
}

TEST_F(Manager, PolicyPermissionsAndClosedViews) {
  manager.InitSdk();
  const TaskHandle task =
      bridge.StartTask(manager.CheckPublisherPolicy_Cor("KR", Hear("policy"), Hear("no policy")));
  // Only the night consent is set to true, so the last value heard shows that it is read from its
  // own call.
  facade.results["isAdvertiseNightTerm"] = true;
  facade.Answer("onCheckPublisherPolicy", R"({"value":true})");
  manager.CheckPublisherPolicy(Hear("policy"), Hear("no policy"));
  facade.Answer("onCheckPublisherPolicyFail", R"({"response_code":500})");
  Frames();
  EXPECT_FALSE(task.IsRunning());
  EXPECT_THAT(TakeHeard(), ElementsAre("policy 0 false true", "no policy 500"));

  manager.CheckPermission(Hear("granted"));
  // The first check ends in a refusal. In the second the permissions are already held, so three
  // queries are made and nothing is requested.
  facade.Answer("onGrantPermissionsFail", "");
  facade.results["hasPermission"] = true;
  facade.TakeCalls();
  manager.CheckPermission(Hear("granted"));
  EXPECT_THAT(facade.TakeCalls(),
              ElementsAre(HasSubstr("CAMERA"), HasSubstr("READ_PHONE_STATE"), HasSubstr("GET_ACCOUNTS")));
  EXPECT_THAT(TakeHeard(), ElementsAre("granted false", "granted true"));

  manager.OpenCustomerCenter(ZumoManager::ResultBannerDelegate(Hear("closed")));
  facade.Announce("onViewClose", R"({"value":{"view_kind":3}})");
  // With an error code the view kind is not trusted: the same 3 is reported as 0.
  facade.Announce("onViewClose", R"({"response_code":600,"value":{"view_kind":3}})");
  EXPECT_THAT(TakeHeard(), ElementsAre("closed 3", "closed 0"));
}

TEST_F(Manager, AWaitTimesOutInUnscaledTimeAndOnlyWithALimit) {
  // Game time stands still, so a wait that counted scaled time would never end.
  Time().scale = 0;
  const auto never = [] { return false; };
  // The condition already holds, so the wait ends at once, and its listener stays silent because
  // it only hears timeouts.
  EXPECT_FALSE(
      bridge.StartTask(ZumoManager::WaitConditionValue([] { return true; }, 1, Hear("met"))).IsRunning());
  // A limit of 0 means no limit, so this task is still running at the end.
  const TaskHandle endless = bridge.StartTask(ZumoManager::WaitConditionValue(never, 0, Hear("endless")));
  bridge.StartTask(ZumoManager::WaitConditionValue(never, 1, Hear("limited")));
  // The limit of 1 second lies between 0.9, when nothing is heard, and 1.1.
  Run(0.9);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Run(0.2);
  EXPECT_THAT(TakeHeard(), ElementsAre("limited true"));
  EXPECT_TRUE(endless.IsRunning());
}

TEST_F(Manager, NoSecretReachesTheConsole) {
  for (const char* name : {"sdk.appKey", "sdk.appSecret", "sdk.samplePassword"}) {
    // The name and a comma come before the secret, so a filter that stops at the comma would let
    // the rest through.
    Melvo::Settings::Instance().Set(name, fmt::format("{},SECRET", name));
  }
  manager.InitSdk();
  Login(Account("ann", "KR", "SECRET"));
  facade.chunkSent(facade.lastKey + "|onLogin|1|1|" + Account("ann", "KR", "SECRET"));
  manager._Purchase("gem", {});
  facade.Announce("onPurchase", kBought);
  // The JSON breaks off inside the secret, so the filter cannot rely on a closing quote.
  facade.chunkSent(R"(main|onPurchase|1|1|{"purchase_token":"SECRET)");
  facade.messageSent("SECRET");
  // From here on the secrets are plain arguments without a key beside them, and must be held back
  // by their position.
  bridge.Purchase("gem", true, "load", "SECRET", "today", std::nullopt);
  bridge.CheckOldMember("ann", "SECRET", std::nullopt);
  bridge.LoginByProviderSNS("FB", "7", "SECRET", "SECRET", std::nullopt);
  bridge.SendELK("kind", R"({"passwd":"SECRET"})");
  ZRUtils::Log("sdk.samplePassword,SECRET", "[sdk.appKey,SECRET sdk.appSecret,SECRET]");

  EXPECT_THAT(consoleLines, Each(Not(HasSubstr("SECRET"))));
  EXPECT_TRUE(Logged(R"("app_secret":"***")"));
  EXPECT_TRUE(Logged(R"("purchase_token":"***","transaction_id":"t1")"));
}

TEST_F(Manager, SecretsAreWithheldInAnyShapeAndTheRestStays) {
  // The cases cover escaped quotes, JSON inside a JSON string, numbers and arrays as values, and
  // text that is cut off. A longer key such as ci_issue_date must not be taken for ci, and the
  // last line holds no secret and stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {R"(Login: {"access_token" : "a\"b,c", "city":"x"})", R"(Login: {"access_token" : "***", "city":"x"})"},
      {R"({"ci":"a\\","ci_issue_date":"1:2"})", R"({"ci":"***","ci_issue_date":"1:2"})"},
      {R"({"in":"{\"accessToken\":\"a\\\"b\",\"n\":1}"})", R"({"in":"{\"accessToken\":\"***\",\"n\":1}"})"},
      {R"({"password":1234,"token":[1,{"a":2}]})", R"({"password":***,"token":***})"},
      {R"({"app_key":"cut off)", R"({"app_key":"***)"},
      {"ZR::Request - requireAccessToken:True", "ZR::Request - requireAccessToken:True"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(WithholdSecrets(text), shown);
}

TEST_F(Manager, MutatedMessagesDoNoHarm) {
  manager.InitSdk();
  // The fixed seed repeats the same random sequence, so a failure can be reproduced.
  std::mt19937 random(107);
  const std::string bodies[] = {Account("ann"), std::string(kBought),
                                R"({"value":{"view_kind":3,"restore_count":1}})"};
  const char* methods[] = {"onLogin", "onPurchase", "onRetryPurchase", "onViewClose", "onRestoreCompleted"};
  // Handlers stored under "main" stay in place, so asking once before the loop is enough.
  manager.RestoreCompletedPurchases();
  manager._Purchase("gem", Hear("result"));
  for (int round = 0; round < 1500; ++round) {
    // Without the reset, a login that had succeeded would stop the following rounds from calling
    // the facade.
    manager.Init();
    Login(testing_support::Mutate(Account("ann"), random));
    // One round in four uses the latest key. The remainders by 4, 5 and 3 share no factor, so each
    // of the 60 combinations comes up 25 times in 1500 rounds.
    const std::string head = fmt::format("{}|{}|", round % 4 ? "main" : facade.lastKey, methods[round % 5]);
    const std::string& body = bodies[round % 3];
    try {
      bridge.OnEvent(testing_support::Mutate(head + body, random));
    } catch (const std::runtime_error& error) {
      // Only the refusal of an unreadable record may escape. The chunk calls below stand outside
      // the try, so an exception from them fails the test.
      ASSERT_STREQ(error.what(), "unreadable JSON record");
    }
    // The body is cut after nine characters and its second piece is sent first, mutated, before
    // the intact first piece.
    bridge.OnEvent2(testing_support::Mutate(head + "2|2|" + body.substr(9), random));
    bridge.OnEvent2(head + "1|2|" + body.substr(0, 9));
  }
  // Some messages must still have got through, or the loop would have tested nothing but
  // rejection.
  EXPECT_THAT(TakeHeard(),
              IsSupersetOf({StartsWith("success"), StartsWith("conflict"), StartsWith("result")}));
}

}  // namespace
}  // namespace Zumorix
