/*
 * Draws its controls anew in OnGui, where one call both shows a button and tells whether it was
 * pressed, so layout and action stand together. The left column makes, shows and drops a banner
 * and an interstitial; the right one works a single rewarded video and the reminder.
 * WithLoggedEvents turns an advertisement's events into console lines, and CreateAdRequest
 * supplies the unit and the test devices for a load.
 */
#include "screens/developer/ads_test_script.h"

#include "app/settings.h"
#include "app/value/parse_utility.h"
#include "data/rules/test_device_info_utility.h"
#include "sdk/manager/zumo_manager.h"
#include "services/push_utility.h"

namespace Melvo {
namespace {

// The layout, in fractions of the screen.
constexpr Vec2 kControlSize{0.35f, 0.15f};
constexpr float kLeftColumn = 0.10f;
constexpr float kRightColumn = 0.55f;
constexpr float kFirstRow = 0.05f;
constexpr float kRowStep = 0.175f;
constexpr float kLabelHeight = 0.05f;
// A fraction of the screen's width, not of its height.
constexpr float kTextSize = 0.035f;

constexpr float kFieldTextSize = 40;

// Kept as a service, so that the static OutputMessage can reach the text without an instance of
// the screen.
struct SharedOutput {
  std::string outputMessage;
};

// On a screen of 1000 by 2000, row 2 of the right column starts at x 550 and y (0.05 + 2 * 0.175)
// * 2000 = 800, and is 350 wide and 300 high.
ImmediateGui::Area Cell(float column, int row, float height = kControlSize.y) {
  const Vec2 screen(application::ScreenSize());
  return {column * screen.x, (kFirstRow + static_cast<float>(row) * kRowStep) * screen.y,
          kControlSize.x * screen.x, height * screen.y};
}

AdRequest CreateAdRequest(std::string_view unitSetting) {
  AdRequest request{Settings::Instance().Text(unitSetting), {"SIMULATOR"}};
  for (const TestDeviceCSVData& device : TestDeviceInfoUtility::TestDeviceList()) {
    if (device.DeviceID.empty()) continue;
    console::Info("Test device: {}", device.DeviceID);
    request.testDevices.push_back(device.DeviceID);
  }
  return request;
}

// Each event writes a line like "HandleAdLoaded event received", where "Ad" is the kind.
std::unique_ptr<MobileAd> WithLoggedEvents(std::unique_ptr<MobileAd> ad, std::string_view kind) {
  // The handlers keep views of `kind` and `event`, not copies, so both must outlive the
  // advertisement. String literals do.
  const auto log = [kind](std::string_view event) {
    return [=] { console::Info("Handle{}{} event received", kind, event); };
  };
  ad->OnLoaded.Add(log("Loaded"));
  ad->OnOpening.Add(log("Opened"));
  ad->OnStarted.Add(log("Started"));
  ad->OnClosed.Add(log("Closed"));
  ad->OnLeavingApplication.Add(log("LeftApplication"));
  ad->OnFailedToLoad.Add([kind](const std::string& message) {
    console::Info("Handle{}FailedToLoad event received with message: {}", kind, message);
  });
  ad->OnRewarded.Add([kind](double amount, const std::string& type) {
    console::Info("Handle{}Rewarded event received for {} {}", kind, amount, type);
  });
  return ad;
}

// A null `ad` is one never requested or already destroyed; it gets the same message as one still
// loading.
void ShowIfLoaded(MobileAd* ad, std::string_view name) {
  if (ad && ad->IsLoaded()) return ad->Show();
  console::Info("{} is not ready yet", name);
}

}  // namespace

std::string& AdsTestScript::OutputMessage() { return Service<SharedOutput>().outputMessage; }

void AdsTestScript::Start() {
  sdk_->SetiOSAppPauseOnBackground(true);
  sdk_->Initialize(Settings::Instance().Text("testAds.appId"));
  // OnGui dereferences this one directly, so it is made here and never reset. Its events are
  // hooked once, however often it loads.
  rewardBasedVideo = WithLoggedEvents(sdk_->Create(MobileAds::Format::RewardedVideo), "RewardBasedVideo");
}

void AdsTestScript::OnGui() {
  const Style style{.fontSize = kTextSize * static_cast<float>(application::ScreenSize().x)};
  const auto left = [&](int row, const char* text) { return GuiButton(Cell(kLeftColumn, row), text, style); };
  const auto right = [&](int row, const char* text) {
    return GuiButton(Cell(kRightColumn, row), text, style);
  };

  if (left(0, "Request\nBanner")) RequestBanner();
  if (left(1, "Destroy\nBanner")) bannerView.reset();
  if (left(2, "Request\nInterstitial")) RequestInterstitial();
  if (left(3, "Show\nInterstitial")) ShowIfLoaded(interstitial.get(), "Interstitial");
  if (left(4, "Destroy\nInterstitial")) interstitial.reset();

  if (right(0, "Request\nRewarded Video"))
    rewardBasedVideo->Load(CreateAdRequest("testAds.rewardedVideoUnitId"));
  if (right(1, "Show\nRewarded Video")) ShowIfLoaded(rewardBasedVideo.get(), "Reward based video ad");
  // The field answers the edited text, which is stored to be shown again in the next call.
  _pushTime = GuiTextField(Cell(kRightColumn, 2), _pushTime, {.fontSize = kFieldTextSize});
  if (right(3, "Push\nSet")) SetTestPush();
  if (right(4, "Push\nCancel")) PushUtility::CancelPush(PushType::Softlaunching);
  GuiLabel(Cell(kRightColumn, 5, kLabelHeight), OutputMessage(), style);
}

void AdsTestScript::RequestBanner() {
  // Destroys the old banner before the new one is made. The assignment alone would do so only
  // afterwards, and the two would exist together for a moment.
  bannerView.reset();
  bannerView = WithLoggedEvents(sdk_->Create(MobileAds::Format::SmartBannerAtTop), "Ad");
  bannerView->Load(CreateAdRequest("testAds.bannerUnitId"));
}

void AdsTestScript::RequestInterstitial() {
  interstitial.reset();
  interstitial = WithLoggedEvents(sdk_->Create(MobileAds::Format::Interstitial), "Interstitial");
  interstitial->Load(CreateAdRequest("testAds.interstitialUnitId"));
}

void AdsTestScript::SetTestPush() {
  const auto delay = ParsingExtensions::TryParse<std::int64_t>(_pushTime);
  // Text that does not parse ends here with a warning, before the push permission or a reminder is
  // touched. The initial "10000" means ten seconds.
  if (!delay)
    return console::Warning("No reminder is set: \"{}\" is not a number of milliseconds", _pushTime);
  ZumoManager::Instance().SetPushAllow(true);
  PushUtility::SetPush(PushType::Softlaunching, "타이틀 Test", "내용 Test", *delay);
}

}  // namespace Melvo
