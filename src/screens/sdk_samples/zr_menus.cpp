/*
 * Draws two menu screens as columns of buttons and passes clicks to the bridge. SampleMenu keeps
 * the place of the next button: Heading sets it at the start of each drawing, each button moves it
 * down, and SecondColumn takes it back to the top on the right. A button therefore both draws
 * itself and tells whether it was clicked, and the order of the calls in OnGui is the layout. The
 * two scripts load each other's scene.
 */
#include "screens/sdk_samples/zr_menus.h"

#include "sdk/zr_utils.h"

namespace Melvo {
namespace {

using namespace Zumorix;

// Screen pixels.
constexpr float kHeadingHeight = 50;
constexpr float kHeadingIndent = 10;
constexpr float kHeadingTextSize = 30;
constexpr float kButtonGap = 20;
// Taken off half the screen's width, this covers the gap on the left and leaves 30 pixels on the
// right. A screen 1280 wide gets buttons of 590, from 20 to 610 and from 660 to 1250.
constexpr int kRoomBesideButton = 50;

float ScreenWidth() { return static_cast<float>(application::ScreenSize().x); }

// Empty when the member is missing or no text.
std::string TextIn(const JSON::Value& object, const char* name) {
  // The name is looked up first, because indexing a const object cannot create a missing member.
  return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

}  // namespace

SampleMenu::UIProperty SampleMenu::CalculateUIProperty() {
  const int screenWidth = application::ScreenSize().x;
  const int btnWidth = screenWidth / 2 - kRoomBesideButton;
  // The limits are exclusive: a width of 1200 falls to the next row and gets text of 24 and a
  // height of 60, while 1201 gets 32 and 80.
  if (screenWidth > 1200) return {.fontSize = 32, .btnWidth = btnWidth, .btnHeight = 80};
  if (screenWidth > 900) return {.fontSize = 24, .btnWidth = btnWidth, .btnHeight = 60};
  if (screenWidth > 600) return {.fontSize = 20, .btnWidth = btnWidth, .btnHeight = 50};
  return {.fontSize = 16, .btnWidth = btnWidth, .btnHeight = 40};
}

void SampleMenu::Heading(std::string_view text) {
  GuiLabel({kHeadingIndent, 0, ScreenWidth(), kHeadingHeight}, text,
           {.fontSize = kHeadingTextSize, .alignment = Alignment::Left, .bold = true});
  // Must run before the first button of each drawing; otherwise the buttons would go on below
  // those of the previous one.
  next_ = {kButtonGap, kHeadingHeight};
}

void SampleMenu::SecondColumn() { next_ = {std::floor(ScreenWidth() / 2) + kButtonGap, kHeadingHeight}; }

bool SampleMenu::SilentButton(std::string_view text) {
  const UIProperty ui = CalculateUIProperty();
  const Area area{next_.x, next_.y, static_cast<float>(ui.btnWidth), static_cast<float>(ui.btnHeight)};
  // Moves on whether or not the button is clicked. On a screen wider than 1200 the tops are 50,
  // 150, 250 and so on.
  next_.y += area.height + kButtonGap;
  return GuiButton(area, text, {.fontSize = static_cast<float>(ui.fontSize)});
}

bool SampleMenu::Button(std::string_view text) {
  const bool clicked = SilentButton(text);
  if (clicked) ZRUtils::Log(fmt::format("Button: {}", text));
  return clicked;
}

void SampleMenu::ButtonsThatOnlyLog(std::initializer_list<std::string_view> texts) {
  // The result is dropped on purpose, since Button has already logged the click.
  for (const std::string_view text : texts) Button(text);
}

// Runs on a click of "init"; this screen does not initialize the SDK when it starts.
void ZRMenuScript::Init() { Bridge::Instance().Initialize(CommonProperties().ShareUdid(false).ToJSON()); }

void ZRMenuScript::OnGui() {
  Bridge& bridge = Bridge::Instance();
  Heading("This is main sample scene");
  if (Button("init")) Init();
  ButtonsThatOnlyLog({"login", "openDashboard", "openPromotionBanner"});
  if (Button("openCustomerCenter")) bridge.OpenCustomerCenter();
  // Silent, because the next line logs a fuller text than Button would.
  if (SilentButton("purchase")) {
    ZRUtils::Log("Button: purchase, a test payment");
    bridge.Purchase("inappid", Logs("request purchase suc: ", "request purchase fail: "));
  }
  if (Button("openWebView")) bridge.OpenWebView("", Logs("openWebView suc: ", "openWebView fail: "));

  SecondColumn();
  if (SilentButton("change scene to another scene")) {
    Scenes().Load(ZRAnotherMenuScript::kScene);
    bridge.LogTrackingEvent("category", "change");
  }
  ButtonsThatOnlyLog({"nickname profile", "image profile", "LoginByExternProvider", "LogoutByExternProvider",
                      "UnregisterMemberByExternProvider", "RevokeMemberByExternProvider"});
}

void ZRAnotherMenuScript::OnGui() {
  Heading("This is another sample scene");
  if (Button("CheckPublisherPolicy")) {
    Bridge::Instance().CheckPublisherPolicy(
        Logs("CheckPublisherPolicy suc: ", "CheckPublisherPolicy fail: "));
  }
  ButtonsThatOnlyLog({"autologinWithSNS", "loginByGuest", "loginByFacebook", "loginByGoogle", "loginByNaver",
                      "loginByKakao"});

  SecondColumn();
  if (SilentButton("change scene to main scene")) Scenes().Load(ZRMenuScript::kScene);
  if (Button("grantPermissions")) GrantMissingPermissions();
  ButtonsThatOnlyLog(
      {"loginBySNS with access token", "loginByMemberChoice", "loginByAccessToken", "logoutWithSNS"});
  if (SilentButton("setAdvertisePolicy")) InvertAdvertisePolicy();
}

// Called through the subscription that SampleScreen::Start makes, in place of the version there
// that just logs.
void ZRAnotherMenuScript::OnRetryPurchase(const std::string& msg) {
  ZRUtils::Log("OnRetryPurchase2", msg);
  // A message that does not parse becomes an empty dictionary, and so ends in the same warning as
  // one without "value".
  const JSON::Dictionary answer = JSON::FromJson<JSON::Dictionary>(msg).value_or(JSON::Dictionary());
  if (!answer.contains("value")) return ZRUtils::LogWarning("The message names no purchase to finish");
  const JSON::Value& purchase = answer["value"];
  // An id that is missing or is no text is passed as an empty string.
  Bridge::Instance().FinishPurchase(TextIn(purchase, "transaction_id"), TextIn(purchase, "pay_id"),
                                    std::nullopt);
}

void ZRAnotherMenuScript::GrantMissingPermissions() {
  using enum Constants::Android::Permission;
  // The call returns the permissions still lacking, not a yes or no, so its result can be handed
  // on as the request.
  const Bridge::Permissions missing =
      Bridge::Instance().HasPermissions({CAMERA, READ_PHONE_STATE, GET_ACCOUNTS});
  if (missing.empty()) return;
  Bridge::Instance().GrantPermissions(missing, Logs("grant permissions suc: ", "grant permission fail: "));
}

void ZRAnotherMenuScript::InvertAdvertisePolicy() {
  Bridge& bridge = Bridge::Instance();
  // Both consents are read before either is set, and the log shows the old values. Day on and
  // night off becomes day off and night on.
  const bool byDay = bridge.IsAdvertiseTerm();
  const bool byNight = bridge.IsAdvertiseNightTerm();
  ZRUtils::Log(fmt::format("Button: setAdvertisePolicy, by day {}, by night {}", ZRUtils::FlagText(byDay),
                           ZRUtils::FlagText(byNight)));
  bridge.SetAdvertisePolicy(!byDay, !byNight);
}

}  // namespace Melvo
