// The developer panel and its two test screens.
#include "app/settings.h"
#include "content/downloaded_lists.h"
#include "developer_journey.h"
#include "engine/ui/visible_graphics.h"
#include "play/tiles/auto_play_utility.h"
#include "play/tiles/skin_utility.h"
#include "scenes/fps_display.h"
#include "screens/developer/user_power_ui.h"
#include "sdk/bridge/local_facade.h"
#include "support/content_server.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using namespace testing;
using namespace testing_support;
using Zumorix::LocalFacade;

class DeveloperPanel : public DeveloperJourney {
 protected:
  // Opens the dropdown by its handler and picks a row by its caption. The short wait gives the
  // list time to open before the row is looked for.
  void Choose(std::string_view handler, std::string_view option) {
    Steps(fmt::format("press UserPowerUI.{}\nwait 0.1", handler));
    Tap(option);
  }
};

TEST_F(DeveloperPanel, APlayerHasNoWayToIt) {
  // Options are read at launch, so this has to come first.
  options.developer = false;
  LaunchToLobby();
  EXPECT_FALSE(CanPress("UserPowerUI.BtnClick"));
  EXPECT_EQ(Scenes().ActiveRoot().GetInChildren<UserPowerUI>(), nullptr);
}

TEST_F(DeveloperPanel, SwitchesAutoPlayAndTheOverlayWhileTheGameIsPaused) {
  LaunchToLobby();
  Steps("wait 1\nshot developer_button.png\npress UserPowerUI.BtnClick\npress UserPowerUI.UseAutoPlay");
  // The open panel holds the game's time at zero; the waits in these scripts go on regardless.
  EXPECT_EQ(Time().scale, 0);
  Steps("press UserPowerUI.FPSToggle\nwait 0.3\nshot developer_panel.png");
  Steps("press UserPowerUI.AutoPlayTypeChanged\nwait 0.1\nshot developer_dropdown.png");
  Tap("PerfectGreatBad");
  // A server that is changed and changed back is no change.
  Choose("GameServerTypeChanged", "Quorv_DQ");
  // The choice takes effect at once, before it is confirmed.
  EXPECT_EQ(NetworkUtility::GameServerType(), GameServerType::Quorv_DQ);
  Choose("GameServerTypeChanged", "Quorv_LIVE");
  Steps("press UserPowerUI.ConfirmBtn\nwait 1");

  // Confirming did not restart the game, because the server is the same as when the panel was
  // opened.
  EXPECT_EQ(Scenes().ActiveName(), "Lobby");
  EXPECT_EQ(Time().scale, 1);
  EXPECT_TRUE(AutoPlayUtility::Instance().IsAutoPlay);
  EXPECT_EQ(AutoPlayUtility::Instance().AutoState, AutoPlayState::PerfectGreatBad);
  EXPECT_TRUE(FPSDisplay::Instance()->IsActiveAndEnabled());

  // This time the panel is left by the back key, and the overlay's switch counts all the same.
  // Leaving this way must also set time going again.
  Steps("press UserPowerUI.BtnClick\npress UserPowerUI.FPSToggle\nback\nwait 0.3");
  EXPECT_FALSE(FPSDisplay::Instance()->IsActiveAndEnabled());
  EXPECT_TRUE(CanPress("UserPowerUI.BtnClick"));
  EXPECT_EQ(Time().scale, 1);
}

TEST_F(DeveloperPanel, AnotherContentServerStartsTheGameAgainFromThere) {
  ContentServer server(BuildDir() / "content");
  LaunchToLobby();
  // Gives the choice its address, which is known only once the local server runs. It has to be set
  // before the choice is confirmed.
  Settings::Instance().Set("bundleServers.Local_DQ", server.Url());
  Steps("press UserPowerUI.BtnClick");
  Choose("CDNTypeChanged", "Local_DQ");
  Steps("press UserPowerUI.ConfirmBtn\nuntil scene Title");
  Arrive("Lobby");
  // Proof that the restart loaded from the new server. Other requests are allowed, in any order.
  EXPECT_THAT(server.TakeRequests(), IsSupersetOf({"Linux/PreferenceData.csv", "Linux/Linux"}));

  // The panel shows the server now in use as its choice, so confirming without a change must not
  // restart again.
  Steps("press UserPowerUI.BtnClick\nuntil text Local_DQ\npress UserPowerUI.ConfirmBtn\nwait 0.2");
  EXPECT_EQ(Scenes().ActiveName(), "Lobby");
}

TEST_F(DeveloperPanel, TheSkinScreenChoosesASkinAndWatchesAdvertisements) {
  LaunchToLobby();
  OpenTool("Skins, ads");
  Tap("Skin 2");
  EXPECT_EQ(SkinUtility::Instance().SelectSkinIndex, 2);
  Tap("Rewarded video");
  Tap("Interstitial");
  EXPECT_TRUE(Logged("Rewarded video closed, success: true"));
  EXPECT_TRUE(Logged("Interstitial started"));
  Steps("shot developer_skins.png\nback");
  Arrive("Lobby");
  // The screen's buttons must be gone along with it and not linger over the lobby.
  EXPECT_FALSE(Shows("Skin 1"));
}

// The skins' buttons are drawn by the screen's component, the advertisements' by its template.
TEST_F(DeveloperPanel, NoButtonOfTheSkinScreenCoversAnotherAtAnySizeOfTheScreen) {
  for (const engine::Int2 size :
       {engine::Int2{360, 640}, {480, 854}, {720, 1280}, {1080, 2340}, {1440, 2560}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Set before the launch, so that the whole game is laid out for this size.
    host.device.screenSize = size;
    LaunchToLobby();
    OpenTool("Skins, ads");
    std::vector<engine::Rect> buttons;
    for (const engine::VisibleGraphic& visible : engine::VisibleGraphics()) {
      // Captions and backgrounds are graphics too; what counts is a graphic whose own node can be
      // pressed.
      if (!visible.graphic->GetNode().Get<engine::Selectable>()) continue;
      if (const std::optional<engine::Rect> rect = visible.ScreenRect()) buttons.push_back(*rect);
    }
    // Stops here if buttons were missed, since the pairwise check below would pass on an empty
    // list.
    ASSERT_EQ(buttons.size(), 5u);  // two skins, two advertisements and the way back
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Starting after i compares each pair once and no button with itself.
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_TRUE(buttons[i].Intersection(buttons[j]).IsEmpty()) << i << " and " << j;
      }
    }
    // Ends this game so that the next size starts with a fresh launch.
    driver->CloseWindow();
  }
}

TEST_F(DeveloperPanel, TheAdvertisingScreenNamesTheTestDevicesAndShowsNothingUnloaded) {
  LaunchToLobby();
  // Replaced after the launch and before the screen is opened, so that its requests are made with
  // these devices.
  DownloadedLists::Instance().TestDeviceList = {{"first"}, {""}, {"second"}};
  OpenTool("Ad SDK, push");
  // Before anything was requested.
  for (const char* button : {"Destroy\nBanner", "Destroy\nInterstitial", "Show\nInterstitial"}) Tap(button);
  EXPECT_TRUE(Logged("Interstitial is not ready yet"));

  // The rewarded video fails to load, so asking for it afterwards must report that it is not ready
  // and show nothing.
  for (const char* button : {"Request\nBanner", "Request\nRewarded Video", "Show\nRewarded Video"})
    Tap(button);
  // The simulator is named ahead of the devices from the list.
  EXPECT_TRUE(Logged("sample-banner for the test devices SIMULATOR, first, second"));
  EXPECT_TRUE(Logged("HandleAdFailedToLoad event received"));
  EXPECT_TRUE(Logged("Reward based video ad is not ready yet"));
  Steps("shot developer_ads.png");
}

TEST_F(DeveloperPanel, ATestReminderIsSetOnlyForANumber) {
  LaunchToLobby();
  OpenTool("Ad SDK, push");
  Tap("Push\nSet");
  const auto alarms = LocalFacade::PendingAlarms();
  // Stops the test unless there is exactly one alarm, because the first one is read below.
  ASSERT_THAT(alarms, ElementsAre(Field(&LocalFacade::Alarm::id, 1)));
  const auto dueIn = std::chrono::milliseconds(alarms[0].due) - application::UtcNow().time_since_epoch();
  // The field holds 10000 milliseconds, and the tap on the button waits 0.4 s before returning: 10
  // - 0.4 = 9.6.
  EXPECT_NEAR(std::chrono::duration<double>(dueIn).count(), 9.6, 0.2);
  Tap("Push\nCancel");
  EXPECT_THAT(LocalFacade::PendingAlarms(), IsEmpty());

  // The field is found by the text in it. The tap gives it the focus, so the typed letter is added
  // to make "10000x".
  Tap("10000");
  host.Type("x");
  Tap("Push\nSet");
  // The earlier alarm was cancelled, so an empty list shows that the bad text set nothing.
  EXPECT_THAT(LocalFacade::PendingAlarms(), IsEmpty());
  EXPECT_TRUE(Logged("\"10000x\" is not a number"));
}

}  // namespace
}  // namespace Melvo
