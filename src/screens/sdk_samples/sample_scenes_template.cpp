/*
 * Builds the SDK sample scenes: three with an example component and its panels of buttons, and two
 * with just a menu script and a note. The builders of the button lists pair captions with handlers
 * bound by name, and Panel lays a list out in a scrolling grid. BuildExample joins the result
 * card, the main panel, the three sub-panels and the input dialog, and links them to the example's
 * fields. At the start the main panel is shown, and the sub-panels and the dialog are hidden.
 */
#include "engine/ui/layout.h"
#include "screens/common/tool_scene.h"
#include "screens/sdk_samples/sample_values.h"
#include "screens/sdk_samples/zr_example.h"
#include "screens/sdk_samples/zr_menus.h"

namespace Melvo {
namespace {

using namespace kit;
using Buttons = std::vector<ToolButton>;

// Panel and BuildResult both reckon with these two heights, so a change moves the result card and
// the button lists together.
constexpr float kTitleHeight = 104;
constexpr float kResultHeight = 312;

void AddLogOnly(Buttons& buttons, ZRExampleBase& example, std::initializer_list<const char*> operations) {
  // The name serves as the caption and as the argument, which tells the one LogOnly handler which
  // operation was tapped.
  for (const char* name : operations) buttons.push_back({name, Bind(example, "LogOnly", name), Face::Locked});
}

Buttons MainButtons(ZRExampleBase& example) {
  return {{"Membership", Bind(example, "Membership"), Face::Teal},
          {"Purchase", Bind(example, "Purchase"), Face::Teal},
          {"ETC", Bind(example, "ETC"), Face::Teal},
          {"Start the SDK", Bind(example, "Init")},
          {"Callback message", Bind(example, "Open")}};
}

// Handlers are found by name, so spellings such as checkOldMemeber must stay as they are
// registered. Eight log-only names follow the seven buttons with handlers of their own, 15 in all.
Buttons MembershipButtons(ZRExampleBase& example) {
  Buttons buttons{{"Guest login", Bind(example, "LoginByPlayIDGuest")},
                  {"Guest login, cached", Bind(example, "LoginByPlayIDGuestCache")},
                  {"Guest login, VKR", Bind(example, "LoginByPlayIDGuest_VKR")},
                  {"Log out", Bind(example, "LogoutWithGooglePlay")},
                  {"Provider login...", Bind(example, "loginByProviderSNSDelegate")},
                  {"Provider logout", Bind(example, "logoutByProviderSNS")},
                  {"Check old member", Bind(example, "checkOldMemeber")}};
  AddLogOnly(buttons, example,
             {"Login", "AutoLogin", "AuthLoginWithSNS", "LoginByGuest", "GetProfileAll", "OpenMergeToZumoId",
              "OpenMemberApprove", "UnregisterAnonymousUser"});
  return buttons;
}

Buttons PurchaseButtons(ZRExampleBase& example) {
  // Handed over with the click to Purchase2, Purchase3 and Purchase4; the rest of this first group
  // pass no argument.
  const std::string_view product = sample::kConsumable;
  Buttons buttons{{"Buy", Bind(example, "Purchase1")},
                  {"Buy, first-pay flag", Bind(example, "Purchase2", product)},
                  {"Buy, payload", Bind(example, "Purchase3", product)},
                  {"Buy, identity", Bind(example, "Purchase4", product)},
                  {"Non-consumable 1", Bind(example, "NonConsumablePurchase")},
                  {"Non-consumable 2", Bind(example, "NonConsumablePurchase2")},
                  {"Buy at OneStore", Bind(example, "PurcaseOnestore")},
                  {"Finish a purchase", Bind(example, "FinishPurchase2")},
                  {"Retry unfinished", Bind(example, "RetryUnfinishedPurchase")},
                  {"Restore", Bind(example, "Restore")},
                  {"Prices", Bind(example, "getPrice")}};
  AddLogOnly(buttons, example, {"OpenMemberApprovePurchase"});
  return buttons;
}

Buttons OtherButtons(ZRExampleBase& example) {
  // Most settings come in pairs of buttons that call one handler with true or false. The local
  // advertisement choice differs: it has a handler for each value.
  Buttons buttons{{"Customer center", Bind(example, "OpenCustomerCenter")},
                  {"Terms and policy", Bind(example, "OpenTermsAndPolicy")},
                  {"Publisher policy", Bind(example, "CheckPublisherPolicy")},
                  {"Policy of a nation...", Bind(example, "CheckPublisherPolicyDelegate")},
                  {"Agree to ads", Bind(example, "SetAdvertisePolicy", true)},
                  {"Refuse ads", Bind(example, "SetAdvertisePolicy", false)},
                  {"Agree to ads, locally", Bind(example, "SetAdvertisePolicyLocalTrue", true)},
                  {"Refuse ads, locally", Bind(example, "SetAdvertisePolicyLocalFalse", false)},
                  {"Ads agreed?", Bind(example, "IsAdvertiseTerm")},
                  {"Night ads agreed?", Bind(example, "IsAdvertiseNightTerm")},
                  {"Allow push", Bind(example, "SetPushAllow", true)},
                  {"Forbid push", Bind(example, "SetPushAllow", false)},
                  {"Allow local push", Bind(example, "SetLocalPushAllow", true)},
                  {"Forbid local push", Bind(example, "SetLocalPushAllow", false)},
                  {"Push allowed?", Bind(example, "IsPushAllow")},
                  {"Local push allowed?", Bind(example, "IsLocalPushAllow")},
                  {"Register an alarm", Bind(example, "RegisterAlarm")},
                  {"Cancel the alarm", Bind(example, "CancelAlarm")},
                  {"Advertising id", Bind(example, "getAdvertisingID")},
                  {"Network status", Bind(example, "CheckNetworkStatus")},
                  {"Region of an IP...", Bind(example, "GeoIPRequestDelegate")},
                  {"Publish a push", Bind(example, "PushPublish", "1|2", "Hello")}};
  AddLogOnly(buttons, example,
             {"ExportContacts", "CheckDeviceContacts", "OpenFriendBlock", "CheckSMSEnable",
              "SetExternReferrer", "ResetDevice"});
  return buttons;
}

Node& Panel(Node& canvas, std::string name, const Buttons& buttons) {
  Node& panel = Group(canvas, std::move(name));
  ScrollView& view = ScrollArea(panel);
  // The top inset is 104 + 312 + 24 = 440, which clears the title and the result card with a gap
  // of 24. The bottom stays free for the footer.
  view.GetNode().transform.Stretch(0, kTitleHeight + kResultHeight + 24, 0, kToolFooterHeight);
  // ToolButtons returns the height it used, and the content takes it so that scrolling reaches the
  // last button. In two columns the 28 buttons of OtherButtons need 14 rows.
  view.content->transform.size.y = ToolButtons(*view.content, kContentWidth, 2, buttons);
  return panel;
}

Node& SubPanel(ZRExampleBase& example, Node& canvas, std::string name, const Buttons& buttons) {
  Node& panel = Panel(canvas, std::move(name), buttons);
  // 104 is half the button's width of 208, so its right edge keeps kMargin from the side. Its
  // middle lies halfway up the footer strip that Panel leaves free.
  PushButton(panel, {.at = {-kMargin - 104, kToolFooterHeight / 2},
                     .size = {208, 72},
                     .anchor = kBottomRight,
                     .face = Face::Teal,
                     .text = "Back",
                     .click = Bind(example, "BacktoMain")});
  panel.SetActive(false);
  return panel;
}

Text& BuildResult(Node& canvas) {
  // The middle lies at -104 - 156 = -260, so the card reaches from 104 to 416 below the top, and
  // the button lists begin 24 further down.
  Node& card = Card(
      canvas,
      {.at = {0, -kTitleHeight - kResultHeight / 2}, .size = {kContentWidth, kResultHeight}, .anchor = kTop});
  Node& page = *ScrollArea(card, {.size = kFillParent - 48.0f}).content;
  Text& text = page.Add<Text>();
  text.fontSize = kCaption.size;
  text.color = kEspresso;
  text.alignment = Alignment::TopLeft;
  // The page grows with its text, so a result longer than the card can be scrolled.
  page.Add<ContentSizeFitter>().fitHeight = true;
  return text;
}

Node& BuildInput(ZRExampleBase& example, Node& canvas) {
  constexpr float kWidth = 536;
  Node& root = Group(canvas, "Input", {.hidden = true});
  Node& card = *Dialog(root, {.size = {600, 352}}).panel;
  Label(card, {.at = {0, 112}, .text = "Parameter", .style = kHeadline});

  Image& well = Plate(card, {.at = {0, 16}, .size = {kWidth, kTouchSize}, .color = kSand});
  well.raycastTarget = true;
  example.InputParameter = well.GetNode().Add<InputField>();
  example.InputParameter->display = Label(well.GetNode());

  // The returned height is dropped, as nothing scrolls here and the two buttons fill a single row.
  ToolButtons(Group(card, "Buttons", {.at = {0, -56}, .size = {kWidth, 0}}), kWidth, 2,
              {{"Cancel", Bind(example, "input_cancel"), Face::Wood},
               {"OK", Bind(example, "input_ok"), Face::Amber}});
  return root;
}

void BuildExample(ZRExampleBase& example, std::string title, const Buttons& mainButtons) {
  Node& canvas = example.GetNode();
  Label(canvas, {.at = {0, -56}, .anchor = kTop, .text = std::move(title), .style = kHeadline.In(kCream)});
  example.LogResult = BuildResult(canvas);
  example.MainPanel = Panel(canvas, "Main", mainButtons);
  ConsoleNote(*example.MainPanel);
  example.MemberShipPanel = SubPanel(example, canvas, "Membership", MembershipButtons(example));
  example.PurchasePanel = SubPanel(example, canvas, "Purchase", PurchaseButtons(example));
  example.ETCPanel = SubPanel(example, canvas, "ETC", OtherButtons(example));
  // Comes last, so that the dialog lies over the panels.
  example.InputPanel = BuildInput(example, canvas);
}

}  // namespace

void BuildExampleScene(Node& root) {
  auto& example = ToolSceneFrame(root).Add<ZRExampleBase>();
  BuildExample(example, "SDK example", MainButtons(example));
}

void BuildWSAExampleScene(Node& root) {
  auto& example = ToolSceneFrame(root).Add<ZRWSAExample>();
  // Completed before BuildExample, since Panel lays the buttons out at once. The sixth one fills
  // the third row.
  Buttons buttons = MainButtons(example);
  buttons.push_back({"Friends' ranks", Bind(example, "RequestFriendsRank")});
  BuildExample(example, "WSA example", buttons);
}

void BuildIOSExampleScene(Node& root) {
  // The same buttons as in the first scene; what differs is the component that answers them.
  auto& example = ToolSceneFrame(root).Add<ZRIOSExample>();
  BuildExample(example, "iOS example", MainButtons(example));
}

void BuildSampleScene(Node& root) { ConsoleNote(ToolSceneFrame(root).Add<ZRMenuScript>().GetNode()); }

void BuildSampleAnotherScene(Node& root) {
  ConsoleNote(ToolSceneFrame(root).Add<ZRAnotherMenuScript>().GetNode());
}

}  // namespace Melvo
