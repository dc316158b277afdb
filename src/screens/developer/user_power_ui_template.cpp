/*
 * Puts together the developer panel and the DEV button that opens it. UserPowerUI and
 * DeveloperMenu share the panel's node: BuildSettings fills the former's links with rows of
 * switches and dropdowns, and BuildMenu adds buttons for the latter. The controls call back
 * through handler names. The panel is built before the DEV button, whose click binds to it.
 */
#include "app/global_value_utility.h"
#include "screens/common/motion_kit.h"
#include "screens/common/tool_scene.h"
#include "screens/developer/ads_test_script.h"
#include "screens/developer/developer_menu.h"
#include "screens/developer/lobby_ad_test.h"
#include "screens/sdk_samples/zr_example.h"
#include "screens/sdk_samples/zr_menus.h"
#include "ui/widgets/common_toggle.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr float kInnerWidth = kContentWidth - 2 * kMargin;
constexpr float kRowStep = kTouchSize + 8;
constexpr float kControlWidth = 304;
// The button lies over the screen and under its popups, and the panel over those.
constexpr int kButtonOrder = kPopupOrder - 1;
constexpr int kPanelOrder = kPopupOrder + 500;

// A setting's name, with room for its control at the right.
Node& Row(Node& group, int number, std::string name) {
  // Rows are counted from 0 below the dialog's title, and y is the row's centre. Were kTouchSize
  // 80, the step would be 88, and the centre of row 2 would lie 2 * 88 + 40 = 216 below the title.
  const float y = -kDialogTitleHeight - static_cast<float>(number) * kRowStep - kTouchSize / 2;
  Node& row = Group(group, name, {.at = {0, y}, .size = {kInnerWidth, kTouchSize}, .anchor = kTop});
  // Moves the name away, so the node above has to be given it first.
  Label(row, {.size = {kFill, 0}, .text = std::move(name), .align = Alignment::Left});
  return row;
}

Toggle& Switch(Node& row, Binding changed) {
  // Half the width of 112 to the left, which puts the switch's right edge on the row's.
  Node& node = Group(row, "Switch", {.at = {-56, 0}, .size = {112, kTouchSize}, .anchor = kRight});
  node.Add<Graphic>();
  auto& toggle = node.Add<UI::CommonToggle>();
  toggle.offMark = SwitchFace(node, false, 0);
  toggle.onMark = SwitchFace(node, true, 0);
  toggle.onValueChanged.Add(std::move(changed));
  return toggle;
}

Dropdown& Choice(Node& row, Binding changed) {
  Image& well = Plate(
      row,
      {.at = {-kControlWidth / 2, 0}, .size = {kControlWidth, kTouchSize}, .anchor = kRight, .color = kSand});
  // The Dropdown sits on this plate's node, so the plate has to catch the pointer for it.
  well.raycastTarget = true;
  Node& node = well.GetNode();
  Picture(node, "common/icon_chevron",
          {.at = {-32, 0}, .size = {32, 32}, .anchor = kRight, .color = kQuietInk})
      .GetNode()
      .transform.rotation.z = -90;
  auto& choice = node.Add<Dropdown>();
  // The caption is 304 - 80 = 224 wide and centred 16 left of the middle. It starts 24 from the
  // plate's left edge and ends 56 from the right one, 8 short of the chevron, which takes up the
  // part from 48 to 16.
  choice.caption = Label(
      node,
      {.at = {-16, 0}, .size = {kFill - 80, 0}, .style = kCaption.In(kEspresso), .align = Alignment::Left});
  choice.rowColor = kRosewood;
  choice.chosenRowColor = kTealInk;
  choice.rowTextColor = kCream;
  choice.onValueChanged.Add(std::move(changed));
  return choice;
}

// UserPowerUI dereferences these links in Awake and OnEnable, so all of them must be filled before
// it wakes. The row numbers run on from 0 to 4 across the groups, because the groups are placed
// alike and equal numbers would overlap.
void BuildSettings(UserPowerUI& panel, Node& card) {
  // The assignment fills the link and the star takes the node back out of it. Both auto-play rows
  // go into this one group, so they show and hide together.
  Node& autoPlay = *(panel._autoPlayGroup = Group(card, "AutoPlay"));
  panel._autoplayToggle = Switch(Row(autoPlay, 0, "Auto-play"), Bind(panel, "UseAutoPlay"));
  panel._autoPlayType = Choice(Row(autoPlay, 1, "Judgements"), Bind(panel, "AutoPlayTypeChanged"));

  panel._serverConnectGroup = Group(card, "GameServer");
  panel._gameServerType =
      Choice(Row(*panel._serverConnectGroup, 2, "Game server"), Bind(panel, "GameServerTypeChanged"));

  panel._networkGroup = Group(card, "ContentServer");
  panel._cdnServerType =
      Choice(Row(*panel._networkGroup, 3, "Content server"), Bind(panel, "CDNTypeChanged"));

  panel._fpsObjectGroup = Group(card, "FrameRate");
  panel._fpsToggle = Switch(Row(*panel._fpsObjectGroup, 4, "Frame rate"), Bind(panel, "FPSToggle"));
}

void BuildMenu(DeveloperMenu& menu, Node& card) {
  // The scene's name is bound as the argument that OpenScene receives, so one handler serves all
  // these buttons.
  const auto scene = [&](std::string text, std::string_view name) {
    return ToolButton{std::move(text), Bind(menu, "OpenScene", name), Face::Wood};
  };
  Node& area = Group(card, "Screens", {.at = {0, -664}, .size = {kInnerWidth, 0}, .anchor = kTop});
  Label(area, {.at = {0, 24},
               .size = {kFill, 0},
               .text = "Test screens",
               .style = kCaption,
               .align = Alignment::Left});
  // Seven buttons in three columns make rows of 3, 3 and 1. "More games" opens a popup and not a
  // scene, so it has a handler of its own.
  ToolButtons(area, kInnerWidth, 3,
              {scene("Skins, ads", LobbyAdTest::kScene),
               scene("Ad SDK, push", AdsTestScript::kScene),
               {"More games", Bind(menu, "OpenMoreGames"), Face::Wood},
               scene("SDK example", ZRExampleBase::kScene),
               scene("WSA example", ZRWSAExample::kScene),
               scene("iOS example", ZRIOSExample::kScene),
               scene("SDK menu", ZRMenuScript::kScene)});
}

UserPowerUI& BuildPanel(Node& root) {
  auto& panel = root.Add<UserPowerUI>();
  auto& menu = root.Add<DeveloperMenu>();
  // The menu's handlers begin with the panel's ConfirmBtn, so they need this link.
  menu.panel = panel;

  Node& card = *Dialog(root, {.size = {kContentWidth, 1088}}).panel;
  Label(card, {.at = {0, -64}, .anchor = kTop, .text = "Developer", .style = kHeadline});
  BuildSettings(panel, card);
  BuildMenu(menu, card);
  PushButton(card, {.at = {0, kMargin + kTouchSize / 2},
                    .size = {kInnerWidth, kTouchSize},
                    .anchor = kBottom,
                    .key = "CONFIRM",
                    .click = Bind(panel, "ConfirmBtn")});
  return panel;
}

}  // namespace

void AddDeveloperPanel(Node& sceneRoot) {
  // Read once, while the scene is built: a later change of the flag neither adds nor removes the
  // panel here.
  if (!GlobalValueUtility::Instance().Developer) return;
  UserPowerUI& panel =
      BuildPanel(Group(MakeCanvas(sceneRoot.AddChild("DeveloperPanel"), kPanelOrder), "Panel"));
  // On a canvas of its own, because the panel hides its node when it closes and this button must
  // remain to open it again.
  PushButton(MakeCanvas(sceneRoot.AddChild("DeveloperButton"), kButtonOrder),
             {.at = {48, 0},
              .size = {kTouchSize, 56},
              .anchor = kLeft,
              .face = Face::Teal,
              .text = "DEV",
              .style = kCaption,
              .click = Bind(panel, "BtnClick")});
}

}  // namespace Melvo
