// The SDK's sample screens.
#include "app/settings.h"
#include "developer_journey.h"
#include "screens/sdk_samples/zr_example.h"
#include "screens/sdk_samples/zr_menus.h"
#include "sdk/zumorix_settings.h"
#include "support/engine_test.h"
#include "support/recording_facade.h"

namespace Melvo {
namespace {

using namespace testing;
using namespace testing_support;
using namespace Zumorix;

using SdkSamples = DeveloperJourney;

TEST_F(SdkSamples, TheExampleScreenShowsWhatTheLibraryAnswers) {
  LaunchToLobby();
  OpenTool("SDK example");
  Steps(
      "until text init Success!!\nshot sample_main.png\npress ZRExampleBase.Open\nuntil text callback "
      "message");
  Steps("shot sample_window.png");
  Tap("Exit");
  EXPECT_FALSE(Shows("callback message"));

  // The guest login succeeds here, while the provider's login and the purchase further down fail;
  // the screen has to report both kinds of answer.
  Steps("press ZRExampleBase.Membership\npress ZRExampleBase.LoginByPlayIDGuest\nuntil text Login Success");
  Steps("wait 0.3\nshot sample_membership.png");
  Steps("press ZRExampleBase.loginByProviderSNSDelegate\nwait 0.3\nshot sample_input.png");
  Steps("press ZRExampleBase.input_ok\nuntil text Login fail");
  Steps("press ZRExampleBase.BacktoMain\npress ZRExampleBase.Purchase\npress ZRExampleBase.Purchase1");
  Steps("until text Purchase fail\npress ZRExampleBase.BacktoMain\npress ZRExampleBase.ETC");
  Steps("press ZRExampleBase.CheckPublisherPolicy\nwait 0.3\nshot sample_etc.png");
  EXPECT_TRUE(Logged("CheckPublisherPolicy succ: "));

  Steps("press ToolScene.BackToLobby");
  Arrive("Lobby");
  OpenTool("WSA example");
  // This screen does not show the success text that the first example shows by itself.
  EXPECT_FALSE(Shows("init Success"));
  Steps("press ZRWSAExample.RequestFriendsRank\nwait 0.3\nshot sample_wsa.png");
  EXPECT_TRUE(Logged("Request fail:"));
}

TEST_F(SdkSamples, TheTwoMenusLeadToEachOtherAndTheirButtonsAnswer) {
  LaunchToLobby();
  OpenTool("SDK menu");
  Tap("init");
  Tap("purchase");
  EXPECT_TRUE(Logged("request purchase fail: "));
  Steps("shot sample_menu.png");

  Tap("change scene to another scene");
  EXPECT_TRUE(Shows("This is another sample scene"));
  Tap("grantPermissions");
  EXPECT_TRUE(Logged("grant permission fail: "));
  Tap("setAdvertisePolicy");
  // The button's effect is read from the controller, not from the screen's own text.
  EXPECT_TRUE(ZRPlugController::Instance().IsAdvertiseNightTerm());
  Steps("shot sample_another_menu.png");
  Tap("change scene to main scene");
  EXPECT_EQ(Scenes().ActiveName(), "ZRSampleScene");
}

// Against a library that says what the test wants.
class ScriptedSamples : public DeveloperJourney {
 protected:
  void Open(std::string_view tool) {
    options.echoLevel = console::Level::Error;
    Launch();
    // Installed between Launch and the arrival in the lobby, so that what the game asks on the way
    // there already meets the scripted answers. The calls are recorded from here on.
    facade = &RecordingFacade::Install();
    for (const char* method : {"loginByGamePlayIdGuestCache", "getAdvertisingID"})
      facade->results[method] = kAnswer;
    facade->results["checkNetworkStatus"] = 0;
    // Each secret carries the same mark, so a single search for it finds any of them wherever it
    // turns up.
    ZumorixSettings::ZumoAppKey() = "MARKED-key";
    ZumorixSettings::ZumoAppSecret() = "MARKED-secret";
    Settings::Instance().Set("sdk.samplePassword", "MARKED-password");
    Arrive("Lobby");
    OpenTool(tool);
  }

  // Serves as the answer to every kind of request. The pay_id bears no mark, so it may be shown.
  const std::string kAnswer =
      R"({"response_code":0,"value":{"access_token":"MARKED-a","token":"MARKED-t","ci":"MARKED-c","pay_id":"p7"}})";
  RecordingFacade* facade = nullptr;
};

TEST_F(ScriptedSamples, NoButtonOfTheExampleGivesASecretAway) {
  Open("SDK example");
  // The secret does reach the library. Without this, its absence from the screen and the console
  // would prove little.
  EXPECT_THAT(facade->TakeCalls(), Contains(HasSubstr("MARKED-secret")));
  // The bindings are copied out before any is invoked, so a handler that changes the tree cannot
  // disturb the walk over it.
  std::vector<Binding> buttons;
  Scenes().ActiveRoot().ForEachInTree([&](Node& node) {
    if (const auto* control = node.Get<Selectable>())
      std::ranges::copy(control->Bindings(), back_inserter(buttons));
  });
  const Text& result = *Scenes().ActiveRoot().GetInChildren<ZRExampleBase>()->LogResult;

  for (const Binding& button : buttons) {
    SCOPED_TRACE(button.handler);
    // This handler has to throw, so there is no answer to play back for it.
    if (button.handler == "PushPublish") {
      EXPECT_THROW(button.Invoke(), std::logic_error);
      continue;
    }
    // Emptied before each press, so a key found afterwards belongs to this button's own request
    // and its login can be answered.
    facade->lastKey.clear();
    button.Invoke();
    if (!facade->lastKey.empty()) facade->Answer("onLogin", kAnswer);
    // Sent after every button, whether it asked for them or not, so that each listener has handled
    // the marked answer by the time the text is checked.
    for (const char* method : {"onPurchase", "onRetryPurchase", "onViewClose"})
      facade->Announce(method, kAnswer);
    EXPECT_THAT(result.GetText(), Not(HasSubstr("MARKED")));
  }
  // Shows that answers were handled and logged, so that the clean console below is not merely a
  // silent one.
  EXPECT_TRUE(Logged("LoginByGamePlayIDGuest succ: "));
  EXPECT_TRUE(Logged("Non_Consumable Purchase succ: "));
  EXPECT_THAT(consoleLines, Each(Not(AnyOf(HasSubstr("MARKED"), HasSubstr("MY CI")))));
}

TEST_F(ScriptedSamples, TheTypedTextChoosesTheProvider) {
  Open("iOS example");
  Steps("press ZRIOSExample.Membership\npress ZRIOSExample.loginByProviderSNSDelegate");
  Tap("");
  host.Type("42");
  Steps("press ZRIOSExample.input_ok\nwait 0.3");
  // With text typed in, the provider is FB and the text goes along as the second argument.
  EXPECT_THAT(facade->TakeCalls(), Contains(HasSubstr(R"("FB", "42")")));
  Steps("press ZRIOSExample.loginByProviderSNSDelegate\npress ZRIOSExample.input_ok\nwait 0.3");
  // The earlier calls were taken above, so this is the only one: the field is empty again when it
  // is reopened, and empty text means GUEST.
  EXPECT_THAT(facade->TakeCalls(), ElementsAre(HasSubstr(R"("GUEST", "")")));
}

TEST_F(ScriptedSamples, TheOtherMenuFinishesARetriedPurchaseAndAsksOnlyForMissingPermissions) {
  Open("SDK menu");
  Tap("change scene to another scene");
  // Permission is already held, so the menu may ask about it but must not request it.
  facade->results["hasPermission"] = true;
  Tap("grantPermissions");
  EXPECT_THAT(facade->TakeCalls(),
              AllOf(Contains(StartsWith("hasPermission")), Not(Contains(StartsWith("grant")))));
  // Comes without a purchase having been started. The menu must finish it with the transaction id
  // first and the pay_id second.
  facade->Announce("onRetryPurchase", R"({"value":{"transaction_id":"t1","pay_id":"p7"}})");
  EXPECT_THAT(facade->TakeCalls(), Contains(AllOf(StartsWith("finishPurchase"), HasSubstr(R"("t1", "p7")"))));
}

using SampleMenuSizes = EngineTest;

TEST_F(SampleMenuSizes, StepAtTheEdgesOfTheScreenWidths) {
  // Widths on both sides of the steps: 600 and 1200 still belong to the smaller size, 601 and 1201
  // to the next. The middle number is half of the width less 100, cut to a whole number: (601 -
  // 100) / 2 gives 250, the same as for 600.
  const std::pair<int, SampleMenu::UIProperty> cases[] = {{600, {16, 250, 40}},
                                                          {601, {20, 250, 50}},
                                                          {900, {20, 400, 50}},
                                                          {1200, {24, 550, 60}},
                                                          {1201, {32, 550, 80}}};
  for (const auto& [width, expected] : cases) {
    host.device.screenSize.x = width;
    EXPECT_EQ(SampleMenu::CalculateUIProperty(), expected) << width;
  }
}

}  // namespace
}  // namespace Melvo
