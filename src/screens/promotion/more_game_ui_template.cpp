/*
 * Builds the node tree of the popup and links its parts to the fields that the popup and its rows
 * work with. BuildMoreGamePopup makes the dialog, then the list with one row as the pattern of its
 * cells, and last the movie layer that lies over both. Clicks are bound by handler name, so each
 * name has to match one in the ListHandlers of its class.
 */
#include "engine/ui/canvas.h"
#include "screens/common/kit.h"
#include "screens/promotion/more_game_ui.h"

namespace Melvo {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{592, 184};
constexpr Vec2 kThumbnailSize{240, 152};
constexpr Vec2 kMovieSize{720, 405};

void BuildThumbnail(MoreGameScrollItem& item, Node& row) {
  Node& frame =
      Plate(row, {.at = {136, 0}, .size = kThumbnailSize, .anchor = kLeft, .color = kRosewood, .radius = 8})
          .GetNode();
  // Seen while there is no picture.
  Picture(frame, "common/plectrum", {.size = {88, 88}, .color = kWhite.WithAlpha(0.35f)});
  // Added after the plectrum, so that it covers it once ShowThumbnail turns it on.
  item.rawImage = Group(frame, "Thumbnail", {.size = kFillParent - 8.0f}).Add<RawImage>();
  item.btnPlay = PushButton(frame, {.size = {72, 72},
                                    .face = Face::Teal,
                                    .icon = "common/icon_play",
                                    .click = Bind(item, "OnClickPlayBtn")})
                     .button;
}

void BuildRow(Node& row) {
  // Measured from the right edge to the column's middle. In a row of 592 the column runs from 272
  // to 576, and the thumbnail from 16 to 256, which leaves 16 at the sides and between them.
  constexpr float kColumnX = -168;
  constexpr float kColumnWidth = 304;
  row.transform.size = kRowSize;
  row.transform.AnchorAt(kTop);
  auto& item = row.Add<MoreGameScrollItem>();
  Plate(row, {.color = kSand});
  BuildThumbnail(item, row);
  item.labelTitle = Label(row, {.at = {kColumnX, 48},
                                .size = {kColumnWidth, 0},
                                .anchor = kRight,
                                .align = Alignment::Left,
                                .fit = TextFit::Ellipsis});
  const ButtonParts store = PushButton(row, {.at = {kColumnX, -32},
                                             .size = {kColumnWidth, kTouchSize},
                                             .anchor = kRight,
                                             .icon = "common/icon_shop",
                                             .text = " ",
                                             .click = Bind(item, "OnClickGoBtn")});
  item.btnGo = store.button;
  // RefreshContent replaces the blank caption with the item's link_text through this label.
  item.labelGobtn = store.label;
}

MoreGameScrollController& BuildList(Node& panel) {
  ScrollView& view = ScrollArea(panel);
  view.GetNode().transform.Stretch(kMargin, kDialogTitleHeight, kMargin, kMargin);
  auto& list = view.GetNode().Add<MoreGameScrollController>();
  // The controller gives each cell this size, so three rows take 3 * 184 + 2 * 16 = 584 in height,
  // paddings aside.
  list._baseWidth = kRowSize.x;
  list._baseHeight = kRowSize.y;
  list._spacingHeight = 16;
  list._cellBase = view.content->AddChild("Row", BuildRow);
  return list;
}

// The player lies outside the background, as it must run while that is hidden.
void BuildMovie(MoreGameUI& popup, Node& root) {
  Image& background = Picture(root, {}, {.size = kFillParent, .color = kEspresso, .hidden = true});
  // Takes the touches, so that the list beneath cannot be tapped during a video.
  background.raycastTarget = true;
  popup.objMovieBackground = background.GetNode();
  // The button's middle lies one kTouchSize below the movie's lower edge.
  PushButton(background.GetNode(), {.at = {0, -kMovieSize.y / 2 - kTouchSize},
                                    .face = Face::Wood,
                                    .icon = "common/icon_stop",
                                    .click = Bind(popup, "OnClickVideoStop")});

  Node& screen = Group(root, "Movie", {.size = kMovieSize});
  popup._movieRenderer = screen.Add<RawImage>();
  popup.mediaPlayCtrl = screen.Add<LocalVideoPlayer>();
}

}  // namespace

void BuildMoreGamePopup(Node& root) {
  root.SetActive(false);
  auto& popup = root.Add<MoreGameUI>();
  popup._canvas = {MakeCanvas(root, kPopupOrder).Get<Canvas>()};
  Node& panel = DressDialog(
      popup, {.size = {kContentWidth, 1024}, .titleKey = "MORE_GAMES", .close = Bind(popup, "OnClickClose")});
  popup.scrollController = BuildList(panel);
  BuildMovie(popup, root);
}

}  // namespace Melvo
