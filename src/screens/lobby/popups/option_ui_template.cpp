/*
 * Builds the option popup in three layers under one root: the main panel, the calibration dialog
 * and the language popup, the last two hidden at first. The main panel is made of wells divided
 * into rows, and each row is either a switch or a link to one of the hidden popups. Controls call
 * OptionUI by handler name, and OptionUI reaches them through the links filled in here. The layout
 * is worked out from panel and row sizes, so a change to one of those moves several parts.
 */
#include "screens/common/motion_kit.h"
#include "screens/lobby/popups/option_ui.h"
#include "ui/widgets/common_toggle.h"

namespace Melvo {
namespace {

using namespace kit;

// A little above the middle: the language popup comes up to just below this title, and a message over
// both leaves the language popup's title in sight too.
constexpr Vec2 kPanelAt{0, 24};
// With its centre at 24, the panel's top edge is 24 + 380 = 404 above the middle of the screen.
// The language popup's place is worked out from this.
constexpr Vec2 kPanelSize{624, 760};
// Of the title's room, what its line leaves free at the foot.
constexpr float kBelowTitle = 8;
constexpr float kRowHeight = 104;
constexpr float kRowPadding = 24;

// A well for `rows` rows with lines between them; `top` is from the panel's top edge.
Node& Section(Node& panel, float top, int rows) {
  // Three rows make 312. The well is hung by its centre, so a top of 128 puts that at 284 below
  // the panel's edge.
  const float height = rows * kRowHeight;
  Node& well = Plate(panel, {.at = {0, -top - height / 2},
                             .size = {kFill - 2 * kMargin, height},
                             .anchor = kTop,
                             .color = kSand})
                   .GetNode();
  // Starts at 1 to draw lines only between rows: three rows get two, at 104 and 208, and a single
  // row gets none.
  for (int i = 1; i < rows; ++i) {
    Picture(
        well, {},
        {.at = {0, -i * kRowHeight}, .size = {kFill - 2 * kRowPadding, 2}, .anchor = kTop, .color = kCream});
  }
  return well;
}

Node& Row(Node& section, int index, std::string_view icon, std::string key) {
  // The half step finds the row's middle: row 1 is centred 156 below the well's top. The key also
  // names the node, so it may be moved only afterwards, into the label.
  Node& row = Group(section, key,
                    {.at = {0, -(index + 0.5f) * kRowHeight}, .size = {kFill, kRowHeight}, .anchor = kTop});
  Node& badge = Picture(row, "common/disc",
                        {.at = {kRowPadding + 32, 0}, .size = {64, 64}, .anchor = kLeft, .color = kRosewood})
                    .GetNode();
  Picture(badge, icon, {.size = {36, 36}, .color = kCream});
  // The label covers 108 to 340 from the row's left edge. The badge before it ends at 88.
  Label(row,
        {.at = {224, 0}, .size = {232, 0}, .anchor = kLeft, .key = std::move(key), .align = Alignment::Left});
  return row;
}

// The whole row is the switch.
void MakeSwitch(Node& row, Binding changed, Link<Toggle>& control, Link<Node>& onFace, Link<Node>& offFace) {
  row.Add<Graphic>();
  auto& toggle = row.Add<UI::CommonToggle>();
  toggle.clickSound = FXSound::Btn_Click;
  // No press can last this long, so holding the switch never counts as a long click.
  toggle.LongClickDuration = std::numeric_limits<float>::infinity();
  toggle.onValueChanged.Add(std::move(changed));
  // The last three parameters are filled for the caller. They are the parts that OptionUI sets
  // together when a switch changes.
  control = toggle;
  onFace = SwitchFace(row, true, kRowPadding);
  // Both faces lie in the same place, and OptionUI keeps just one of them active.
  offFace = SwitchFace(row, false, kRowPadding);
}

// The whole row leads to another popup. Answers the text for the present choice.
Text& MakeLink(Node& row, Binding click) {
  MakePressable(row, std::move(click)).firstScale = {0.96f, 0.96f, 1};
  Picture(row, "common/icon_chevron",
          {.at = {-kRowPadding - 16, 0}, .size = {32, 32}, .anchor = kRight, .color = kTealInk});
  // Centred 140 from the right edge and 144 wide, the text ends 68 before that edge, while the
  // arrow begins at 56. A wider text has to grow to the left.
  return Label(row, {.at = {-140, 0},
                     .size = {144, 0},
                     .anchor = kRight,
                     .style = kBody.In(kTealInk),
                     .align = Alignment::Right});
}

void BuildMainPanel(OptionUI& popup) {
  Node& panel = DressDialog(
      popup,
      {.at = kPanelAt, .size = kPanelSize, .titleKey = "OPTION_TITLE", .close = Bind(popup, "OnClickClose")});

  // The wells take up 128 to 440 and 464 to 672 of the panel's 760. That leaves 24 between them
  // and 88 at the foot, where the version is centred at 44.
  Node& sound = Section(panel, 128, 3);
  // The switch for all sound is the one that OptionUI calls game music.
  MakeSwitch(Row(sound, 0, "common/icon_speaker", "OPTION_ALL_SOUND"), Bind(popup, "OnClickBtn_GameMusic"),
             popup.gameMusicToggle, popup.objGameMusicOn, popup.objGameMusicOff);
  MakeSwitch(Row(sound, 1, "common/icon_music", "OPTION_MUSIC"), Bind(popup, "OnClickBtn_BGM"),
             popup.bgmToggle, popup.objBgmOn, popup.objBgmOff);
  MakeSwitch(Row(sound, 2, "common/sparkle", "OPTION_EFFECTS"), Bind(popup, "OnClickBtn_SFX"),
             popup.sfxToggle, popup.objSfxOn, popup.objSfxOff);

  Node& more = Section(panel, 464, 2);
  popup.textSyncValue =
      MakeLink(Row(more, 0, "common/icon_clock", "OPTION_TIMING"), Bind(popup, "OnClickBtn_SyncPopup"));
  popup.textSelectLanguage =
      MakeLink(Row(more, 1, "common/icon_globe", "OPTION_LANGUAGE"), Bind(popup, "OnClickBtn_Language"));

  popup.textVersion = Label(panel, {.at = {0, 44}, .anchor = kBottom, .style = kCaption});
}

ButtonParts StepButton(Node& panel, float x, std::string icon, Binding click) {
  // At 184 to either side the buttons reach 236 from the middle, within the 280 of half the
  // calibration panel.
  return PushButton(panel, {.at = {x, 0},
                            .size = {104, 104},
                            .face = Face::Teal,
                            .icon = std::move(icon),
                            .click = std::move(click)});
}

void BuildCalibration(OptionUI& popup, Node& root) {
  // This dialog has no popup component of its own. Its close button calls OptionUI, which then
  // hides the whole group.
  const DialogParts dialog = Dialog(
      root,
      {.size = {560, 544}, .titleKey = "OPTION_TIMING", .close = Bind(popup, "OnClickClose_SyncPopup")});
  Node& panel = *dialog.panel;
  // The root is what gets switched on and off, while the opening and closing tweens work on the
  // panel and the backdrop.
  popup.objSyncPopup = root;
  popup.objSyncUIGroup = panel;
  popup.imageSyncUIBg = dialog.backdrop;

  Label(panel, {.at = {0, 148}, .key = "OPTION_TIMING_NOTE", .style = kCaption});
  Node& dial = Picture(panel, "options/dial").GetNode();
  popup.centerSyncText = Label(dial, {.size = {96, 0}, .style = kHeadline.In(kCream)});

  const ButtonParts minus =
      StepButton(panel, -184, "common/icon_minus", Bind(popup, "OnClickBtn_SyncMinusBtn"));
  const ButtonParts plus = StepButton(panel, 184, "common/icon_plus", Bind(popup, "OnClickBtn_SyncPlusBtn"));
  popup.minusBtn = minus.button;
  popup.minusImage = minus.face;
  popup.plusBtn = plus.button;
  popup.plusImage = plus.face;
  // Both step buttons are built with the same face, so the picture of one serves for both. It is
  // read here, before OptionUI can swap in the locked one.
  popup.plusOnImage = popup.minusOnImage = plus.face->sprite;
  popup.plusOffImage = popup.minusOffImage = LoadSprite("common/button_locked");

  PushButton(panel, {.at = {0, kMargin + 52},
                     .size = {288, kTouchSize},
                     .anchor = kBottom,
                     .face = Face::Wood,
                     .icon = "common/icon_replay",
                     .key = "OPTION_TIMING_DEFAULT",
                     .click = Bind(popup, "OnClickBtn_SyncDefaultBtn")});
}

}  // namespace

void BuildOptionPopup(Node& root) {
  auto& popup = MakeCanvas(root, kPopupOrder).Add<OptionUI>();
  BuildMainPanel(popup);
  // The group starts hidden, which is also how ClosePopUp knows that the calibration is not open.
  BuildCalibration(popup, Group(root, "Calibration", {.hidden = true}));
  // The edge comes to 24 + 380 + 8 = 412 less the title's height, measured from the middle of the
  // screen as BuildLanguageSelect expects. The panel's own place is included, so moving it takes
  // the language popup along.
  popup.languagePopup = BuildLanguageSelect(Group(root, "Language", {.hidden = true}),
                                            kPanelAt.y + kPanelSize.y / 2 - kDialogTitleHeight + kBelowTitle);
}

}  // namespace Melvo
