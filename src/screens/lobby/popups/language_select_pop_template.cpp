/*
 * Builds the hidden language popup: a dialog panel, a scroll area with the list on it, and one row
 * that serves as the pattern for the cells. The row is wired to its cell component, the list to
 * the row, and the popup to the list, so that opening the popup only has to load the data.
 */
#include "screens/common/kit.h"
#include "screens/lobby/popups/language_select_pop.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{560, 568};
constexpr float kListWidth = kPanelSize.x - 2 * kMargin;
constexpr float kRowHeight = 104;

void BuildRow(Node& row) {
  row.transform.size = {kListWidth, kRowHeight};
  auto& item = row.Add<LanguageScrollItem>();
  Node& plate = Plate(row, {.size = {kFill, kTouchSize}, .color = kSand}).GetNode();
  MakePressable(plate, Bind(item, "ClickLanguageBtn"));

  // The tick is a child of the coloured plate, so switching this one node shows or hides both. The
  // cream text colour below is meant for this plate, the dark one for the bare row.
  Node& chosen = Plate(plate, {.color = kTealInk}).GetNode();
  Picture(chosen, "common/icon_check", {.at = {-48, 0}, .size = {40, 40}, .anchor = kRight, .color = kCream});
  item._selectMark = chosen;
  item._languageText = Label(plate, {.size = {kFill - 2 * kTouchSize, 0}});
  item._selectColor = kCream;
  item._defaultColor = kEspresso;
}

}  // namespace

LanguageSelectPop& BuildLanguageSelect(Node& root, float top) {
  auto& popup = root.Add<LanguageSelectPop>();
  // The position is the panel's centre, hence half the height off. With a top of 300 the centre is
  // at 300 - 284 = 16.
  Node& panel = DressDialog(popup, {.at = {0, top - kPanelSize.y / 2},
                                    .size = kPanelSize,
                                    .titleKey = "OPTION_LANGUAGE",
                                    .close = Bind(popup, "OnClickClose")});

  // Four languages at 104 make 416, so all of them fit without scrolling. A fifth would have to be
  // scrolled to, or need a higher panel.
  const float listHeight = 4 * kRowHeight;
  ScrollView& view = ScrollArea(panel, {.at = {0, kPanelSize.y / 2 - kDialogTitleHeight - listHeight / 2},
                                        .size = {kListWidth, listHeight}});
  auto& list = view.GetNode().Add<LanguageScrollController>();
  // Replaces the default of 100. It must equal the height that BuildRow gives the row, or the
  // cells would not lie edge to edge.
  list._baseheight = kRowHeight;
  list._spacingHeight = 0;
  list._cellBase = view.content->AddChild("Row", BuildRow);
  // The pattern itself must not show up as a row.
  list._cellBase->SetActive(false);
  popup.scrollController = list;
  return popup;
}

}  // namespace Melvo
