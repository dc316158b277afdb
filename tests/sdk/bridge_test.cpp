/*
 * The tests check both directions of the bridge: calls that go out to the platform facade, and
 * messages that come back as text and must find the right listener. Outgoing calls are compared
 * with a written form in which KEY stands for the generated callback key. Answers return either
 * under such a key, which is used up by its answer, or under "main", which reaches a handler
 * stored by operation or an event. Long messages arrive in numbered chunks and are joined first.
 */
#include "engine/graphics/texture.h"
#include "sdk/zr_utils.h"
#include "sdk_test.h"

namespace Zumorix {
namespace {

using namespace testing;
using enum Constants::Android::Permission;
using Bridge = SdkTest;

// The beginning of the logged error, with nothing between "source:" and ",e:".
constexpr std::string_view kParseError = "ZRListener parse error. source:,e:";

// Pairs an action with the one facade call it must cause, so two tests can run the same list
// against different facades.
struct Operation {
  std::function<void()> run;
  std::string call;
};

// The lambdas refer to the controller and the handler instead of copying them, so both must
// outlive the returned list. The expected texts also fix details that are easy to break:
// setPushGroup takes the language before the group, a 64-bit value is written with an L, and a
// purchase carries no KEY because its handler is stored under "main".
std::vector<Operation> Operations(ZRPlugController& b, const ZREventHandler& h) {
  return {
      {[&] { b.Initialize("{}"); }, R"(setProperties("{}"))"},
      {[&] { b.SetProperties("[]"); }, R"(setProperties("[]"))"},
      {[&] { b.OpenCustomerCenter(); }, "openCustomerCenter()"},
      {[&] { b.OpenCustomerCenter("EN"); }, R"(openCustomerCenter("EN"))"},
      {[&] { b.OpenTermsAndPolicy(); }, "openTermsAndPolicy()"},
      {[&] { b.Purchase("gem", h); }, R"(purchase("gem"))"},
      {[&] { b.Purchase("gem", true, h); }, R"(purchase("gem", true))"},
      {[&] { b.Purchase("gem", "load", h); }, R"(purchase("gem", "load"))"},
      {[&] { b.Purchase("gem", false, "load", "ci", "day", h); },
       R"(purchase("gem", false, "load", "ci", "day"))"},
      {[&] { b.RetryUnfinishedPurchase(h); }, "retryUnfinishedPurchase(KEY)"},
      {[&] { b.RetryUnfinishedPurchase(std::nullopt); }, R"(retryUnfinishedPurchase(""))"},
      {[&] { b.FinishPurchase("buy", "pay", h); }, R"(finishPurchase("buy", "pay"))"},
      {[&] {
         b.GetPriceLocalization({"a", "b", "c"}, h);
       },
       R"(getPriceLocalization(["a", "b", "c"]))"},
      {[&] { b.Request("/p", "{}", "GET", true, "x", h); }, R"(request("/p", "{}", "GET", true, "x", KEY))"},
      {[&] { b.SetAdvertisePolicy(true, false); }, "setAdvertisePolicy(true, false)"},
      {[&] { b.SetAdvertisePolicy(true, false, false); }, "setAdvertisePolicy(true, false, false)"},
      {[&] { b.SetAdvertisePolicyLocal(false, true); }, "setAdvertisePolicyLocal(false, true)"},
      {[&] { b.IsAdvertiseTerm(); }, "isAdvertiseTerm()"},
      {[&] { b.IsAdvertiseNightTerm(); }, "isAdvertiseNightTerm()"},
      {[&] { b.CheckPublisherPolicy(h); }, "checkPublisherPolicy(KEY)"},
      {[&] { b.CheckPublisherPolicy("KR", h); }, R"(checkPublisherPolicy(KEY, "KR"))"},
      {[&] { b.CheckPublisherPolicy(std::nullopt, h); }, "checkPublisherPolicy(KEY)"},
      {[&] { b.SetPublisherPolicy(true); }, "setPublisherPolicy(true)"},
      {[&] { b.IsPushAllow(); }, "isPushAllow()"},
      {[&] { b.SetPushAllow(true); }, "setPushAllow(true)"},
      {[&] { b.IsLocalPushAllow(); }, "isLocalPushAllow()"},
      {[&] { b.SetLocalPushAllow(false); }, "setLocalPushAllow(false)"},
      {[&] { b.RegisterAlarm(7, 5'000'000'000, "{}"); }, R"(registerAlarm(7, 5000000000L, "{}"))"},
      {[&] { b.CancelAlarm(7); }, "cancelAlarm(7)"},
      {[&] { b.LogTrackingEvent("kind", "act"); }, R"(logTrackingEvent("kind", "act"))"},
      {[&] { b.SendELK("kind", "{}"); }, R"(sendelk("kind", "{}"))"},
      {[&] { b.GetAdvertisingID(); }, "getAdvertisingID()"},
      {[&] {
         b.GrantPermissions({CAMERA, RECORD_AUDIO}, h);
       },
       R"(grantPermissions(KEY, "android.permission.CAMERA:android.permission.RECORD_AUDIO"))"},
      {[&] { b.HasPermissions({WRITE_EXTERNAL_STORAGE}); },
       R"(hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"))"},
      {[&] { b.CheckNetworkStatus(); }, "checkNetworkStatus()"},
      {[&] { b.CheckOldMember("me", "word", h); }, R"(checkOldMember(KEY, "me", "word"))"},
      {[&] { b.SetPushGroup("group", "ko", h); }, R"(setPushGroup(KEY, "ko", "group"))"},
      {[&] { b.GetPushGroup(h); }, "getPushGroup(KEY)"},
      {[&] { b.LoginByGamePlayIdGuest(h); }, "loginByGamePlayIdGuest(KEY)"},
      {[&] { b.LoginByGamePlayIdGuestCache(h); }, "loginByGamePlayIdGuestCache(KEY)"},
      {[&] { b.LoginByGamePlayIdGuest_VKR(h); }, "loginByGamePlayIdGuest_VKR(KEY)"},
      {[&] { b.LogoutWithGooglePlay(h); }, "logoutWithGooglePlay(KEY)"},
      {[&] { b.LoginByProviderSNS("FB", "7", "t", "s", h); },
       R"(LoginByProviderSNS(KEY, "FB", "7", "t", "s"))"},
      {[&] { b.LogoutByProviderSNS(); }, "LogoutByProviderSNS()"},
      {[&] { b.OpenMergeToZumoID(); }, "openMergeToZumoID()"},
      {[&] {
         b.VibrateDevice({10, 20}, -1);
       },
       "vibrateDevice([10, 20], -1)"},
      {[&] { b.VibrateDevice(30); }, "vibrateDevice(30L)"},
      {[&] { b.VibrateCancel(); }, "vibrateCancel()"},
  };
}

TEST_F(Bridge, EachOperationCallsTheFacadeByNameWithItsArgumentsInOrder) {
  // These three operations return a value, so the recording facade needs something to give back.
  facade.results = {
      {"getAdvertisingID", "id"}, {"loginByGamePlayIdGuestCache", ""}, {"checkNetworkStatus", 2}};
  const ZREventHandler h = Handler();
  for (const auto& [run, call] : Operations(bridge, h)) {
    run();
    // Taking the calls also empties the record, so each round sees only its own call.
    EXPECT_THAT(facade.TakeCalls(), ElementsAre(call));
  }

  // These store their handler or throw, and none of them reaches the facade.
  bridge.RestoreCompletedPurchases(h);
  bridge.RestoreAllTransaction(h);
  bridge.OpenWebView("https://zirize.example", h);
  EXPECT_THROW(bridge.PushPublish({"7"}, "hello", h), std::logic_error);
  EXPECT_THAT(facade.TakeCalls(), IsEmpty());
}

TEST_F(Bridge, TheStandInAnswersEveryKeyLaterAndOnlyGuestLoginsAndThePolicySucceed) {
  Restart();
  const ZREventHandler h = Handler();
  for (const auto& [run, call] : Operations(ZRPlugController::Instance(), h)) {
    SCOPED_TRACE(call);
    run();
    // Nothing may be heard inside the call itself; the answer comes a frame later, as a caller
    // would get it from a device.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Frames();
    // This has to be tested before the search for KEY, because these calls contain a KEY too and
    // would otherwise be expected to fail.
    if (call.starts_with("loginByGamePlayIdGuest") || call.starts_with("checkPublisherPolicy")) {
      EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith(R"(success {"response_code":0,)")));
    } else if (call.find("KEY") != call.npos || call.starts_with("purchase") ||
               call.starts_with("getPrice")) {
      EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith(R"(fail {"response_code":300,)")));
    } else {
      EXPECT_THAT(TakeHeard(), IsEmpty());
    }
  }
}

// The first answer uses up the key, so the second one is only logged. The payload "a|b|c" arrives
// whole, which shows that separators after the method name belong to the text.
TEST_F(Bridge, AKeyAnswersOnceAndTheMethodsNameChoosesTheListener) {
  bridge.LoginByGamePlayIdGuest(Handler());
  facade.Answer("onLoginFail", "a|b|c");
  facade.Answer("onLogin", "again");
  EXPECT_THAT(TakeHeard(), ElementsAre("fail a|b|c"));
  EXPECT_THAT(consoleLines, Contains("Unregistered callback handler: onLogin"));

  bridge.GetPushGroup(Handler());
  // The failure suffix is matched with its capital letter: "onfail" does not end in "Fail" and
  // goes to the success listener.
  facade.Answer("onfail", "");
  EXPECT_THAT(TakeHeard(), ElementsAre("success "));
}

// The key is removed only after the listener has returned, so a listener that throws leaves it
// valid and a later answer still gets through.
TEST_F(Bridge, AHandlerThatThrowsKeepsItsKey) {
  bridge.GetPushGroup(ZREventHandler([](Text) { throw std::runtime_error("no"); }, Hear("fail")));
  EXPECT_THROW(facade.Answer("onPushGroup", ""), std::runtime_error);
  facade.Answer("onPushGroupFail", "x");
  EXPECT_THAT(TakeHeard(), ElementsAre("fail x"));
}

TEST_F(Bridge, MainMessagesReachTheStoredHandlerOrTheEvent) {
  // Each handler reports under the name of the message that should reach it, so a message sent to
  // the wrong handler shows up by name.
  const auto named = [this](std::string name) { return ZREventHandler(Hear(name), Hear(name + "Fail")); };
  bridge.LoginByGamePlayIdGuest(named("onLogin"));
  bridge.LogoutWithGooglePlay(named("onLogout"));
  bridge.Purchase("gem", named("onPurchase"));
  // The names cross here: RestoreAllTransaction listens for onRestoreCompletedPurchases, while
  // RestoreCompletedPurchases listens for onRestoreCompleted.
  bridge.RestoreAllTransaction(named("onRestoreCompletedPurchases"));
  bridge.RestoreCompletedPurchases(named("onRestoreCompleted"));
  bridge.GetPriceLocalization({}, named("onPriceLocalization"));
  bridge.CheckPublisherPolicy(named("onCheckPublisherPolicy"));
  bridge.OnRequest = named("onRequest");
  std::vector<std::string> methods;
  for (const std::string method :
       {"onLogin", "onLogout", "onPurchase", "onRestoreCompletedPurchases", "onRestoreCompleted",
        "onPriceLocalization", "onCheckPublisherPolicy", "onRequest"}) {
    // Stored handlers have a second message for failure; the events added below have none.
    methods.insert(methods.end(), {method, method + "Fail"});
  }
  const std::map<std::string, Event<Text>*> events = {
      {"onViewClose", &bridge.OnViewClose},
      {"onViewError", &bridge.OnViewError},
      {"onRetryPurchase", &bridge.OnRetryPurchase},
      {"onUnfinishPurchaseCount", &bridge.OnUnfinishPurchaseCount},
      {"onRetryUnfinishedPurchaseStart", &bridge.OnRetryUnfinishedPurchaseStart},
      {"onRetryUnfinishedPurchaseEnd", &bridge.OnRetryUnfinishedPurchaseEnd},
      {"onReceiveNotification", &bridge.OnReceiveNotification}};
  // Appends the name to the list and subscribes under it in one step, so the loop below covers the
  // events as well.
  for (const auto& [method, event] : events) event->Add(Hear(methods.emplace_back(method)));

  for (const std::string& method : methods) {
    facade.Announce(method, "p");
    EXPECT_THAT(TakeHeard(), ElementsAre(method + " p"));
  }

  // A name without handler or event is logged and goes no further.
  facade.Announce("onGetMember", "p");
  EXPECT_EQ(consoleLines.back(), "Callback handler method : onGetMember");
  // An empty source and a message without its third field reach no listener.
  bridge.OnEvent("|onLogin|p");
  bridge.OnEvent("main|onLogin");
  EXPECT_THAT(consoleLines.back(), StartsWith(std::string(kParseError)));
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

// With no stored handler, a purchase goes to the retry event, while a login in the same position
// is dropped.
TEST_F(Bridge, APurchaseThatNobodyAskedForIsARetry) {
  bridge.OnRetryPurchase.Add(Hear("retry"));
  facade.Announce("onLogin", "unheard");
  facade.Announce("onPurchase", "p");
  EXPECT_THAT(TakeHeard(), ElementsAre("retry p"));
}

// The first listener stores a new handler while it is itself running, and then still uses what it
// captured. That works only if the running handler is kept alive during the call.
TEST_F(Bridge, AListenerMayReplaceTheHandlerThatItBelongsTo) {
  const auto buyAgain = [this, hear = Hear("the first, which is still running,")](Text msg) {
    bridge.Purchase("gem", Handler());
    hear(msg);
  };
  bridge.Purchase("gem", ZREventHandler(buyAgain, {}));
  // The failure finds an empty listener and is not heard. The first success runs buyAgain, which
  // puts the new handler in place, and the second success reaches that one.
  for (const char* method : {"onPurchaseFail", "onPurchase", "onPurchase"}) facade.Announce(method, "p");
  EXPECT_THAT(TakeHeard(), ElementsAre("the first, which is still running, p", "success p"));
}

// A chunk reads source, method, number, count and text. The second of two comes first here, and it
// must survive all the bad chunks that follow until the first one completes it as "abc|d".
TEST_F(Bridge, ChunksAreJoinedInOrderAndNeverWithAPieceMissing) {
  bridge.OnViewClose.Add(Hear("closed"));
  bridge.OnEvent2("main|onViewClose|2|2|c|d");
  // In order: a number above the count, zero, negative, a count of zero, a repeated piece, a count
  // that differs from the waiting one, a whole message while pieces are waiting, a word for a
  // number, and no text.
  for (const std::string bad :
       {"3|2|x", "0|2|x", "-1|2|x", "1|0|x", "2|2|x", "1|3|x", "1|1|x", "one|2|x", "1|2"}) {
    bridge.OnEvent2("main|onViewClose|" + bad);
    EXPECT_THAT(consoleLines.back(), StartsWith(std::string(kParseError))) << bad;
    // The blank line makes sure that the next check sees a new error and not the one before it.
    consoleLines.emplace_back();
  }
  EXPECT_THAT(TakeHeard(), IsEmpty());

  bridge.OnEvent2("main|onViewClose|1|2|ab");
  // Once joined, the pieces are forgotten, so a message in a single chunk is accepted under the
  // same name.
  bridge.OnEvent2("main|onViewClose|1|1|next");
  EXPECT_THAT(TakeHeard(), ElementsAre("closed abc|d", "closed next"));
}

// Keys and half-received messages do not belong to the component. The first chunk arrives before
// it is destroyed, the second after a new one has been made, and the handler still hears "ab".
TEST_F(Bridge, WaitingCallsOutliveTheComponentAndTheFacadeStartsOnce) {
  bridge.GetPushGroup(Handler());
  bridge.OnEvent2(facade.lastKey + "|onPushGroup|1|2|a");
  const engine::Ref<Node> node = bridge.GetNode();
  bridge.DestroyNow();
  Frames();

  // Only the component was destroyed, so the new instance has to settle on the node that is still
  // there.
  EXPECT_EQ(&ZRPlugController::Instance().GetNode(), node.Get());
  EXPECT_EQ(Scenes().PersistentRoot().Find("Zumorix"), node.Get());
  facade.chunkSent(facade.lastKey + "|onPushGroup|2|2|b");
  EXPECT_THAT(TakeHeard(), ElementsAre("success ab"));
  EXPECT_THAT(facade.TakeCalls(), ElementsAre("getPushGroup(KEY)"));
}

// Width and height are each limited to 300 on their own, without keeping the proportions: 500 by
// 100 becomes 300 by 100, and 2 by 800 becomes 2 by 300.
TEST_F(Bridge, ScaledTexturesAreLimited) {
  const Texture red(Bitmap(4, 4, {255, 0, 0, 255}));
  const TexturePtr wide = ZRPlugController::ScaleTexture(red, 500, 100);
  const TexturePtr tall = ZRPlugController::ScaleTexture(red, 2, 800);
  EXPECT_THAT((std::array{wide->Width(), wide->Height(), tall->Width(), tall->Height()}),
              ElementsAre(300, 100, 2, 300));
  // The far corner is the place where sampling could run past the source's edge.
  EXPECT_EQ(wide->GetBitmap().At(299, 99), red.GetBitmap().At(0, 0));
}

TEST(ArrangeJson, IndentsByDepthAndSurvivesStrayBrackets) {
  EXPECT_EQ(ZRUtils::ArrangeJSON("{a:1,b:[2]}"), "{\n   a:1,\n   b:[\n      2\n   ]\n}");
  // Closing brackets without an opening one keep the depth at zero instead of making it negative.
  EXPECT_EQ(ZRUtils::ArrangeJSON("]],x"), "\n]\n],\nx");
}

}  // namespace
}  // namespace Zumorix
