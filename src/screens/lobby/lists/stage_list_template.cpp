/*
 * Builds the stage song list and the rows it scrolls. BuildStageList hands BuildRow to SongList,
 * and each built row gets one MusicListScrollItem. The build functions fill that item with
 * references to four variants of the neck, a group title and three kinds of card. Nothing here
 * hides a variant or fills in a song, so which parts show for a given row is left to the item.
 */
#include "screens/lobby/lists/stage_list.h"
#include "screens/lobby/rows/row_kit.h"

namespace Melvo {
namespace {

using namespace kit;

// A group's title hangs above its first row, in the line that follows the group before.
constexpr float kTitleHeight = 72;
constexpr float kNeckWidth = 72;
constexpr Color kFretWire = Color::Hex(0xC9A26B);
constexpr Color kNoteInk = Color::Hex(0xF6C067);

// A length of the guitar's neck that runs behind the cards, `reach` beyond the top of the row.
Node& BuildNeck(Node& row, float reach) {
  // Shifting the center up by half the reach keeps the bottom edge on the row. With a reach of 72
  // the neck is 72 taller than the row and its center lies 36 higher, so all the extra length
  // comes out above the top.
  const PictureOptions place{
      .at = {kCoverX, reach / 2}, .size = {kNeckWidth, kFill + reach}, .anchor = kLeft};
  return OnLayer(RowLayer::Frame, Picture(row, "lobby/neck", place)).GetNode();
}

// Closes a group.
Node& WithFret(Node& neck) {
  // The fret is 4 high with its center at 2, so it rests on the row's bottom edge. It is 80 wide
  // and stands out 4 on either side of the neck.
  Plate(neck,
        {.at = {0, 2}, .size = {kNeckWidth + 8, 4}, .anchor = kBottom, .color = kFretWire, .radius = 2});
  return neck;
}

void BuildFrame(MusicListScrollItem& item, Node& row) {
  // The variants combine two choices: a reach of kTitleHeight runs the neck up behind a title, and
  // a fret ends the group. A group of one row needs both, the first of several only the reach, a
  // middle row neither, and the last row only the fret.
  item._lvTitleOneBgObject = WithFret(BuildNeck(row, kTitleHeight));
  item._lvTitleOtherBgObject = BuildNeck(row, kTitleHeight);
  item._lvCenterGroupObject = BuildNeck(row, 0);
  item._lvBottomGroupObject = WithFret(BuildNeck(row, 0));

  // The center lies 72 / 2 - 4 = 32 above the row's top edge, so the title spans from 4 below that
  // edge to 68 above it.
  Node& title =
      Group(row, "Title", {.at = {0, kTitleHeight / 2 - 4}, .size = {kFill, kTitleHeight}, .anchor = kTop});
  item._lvTitleGroupObject = title;
  Picture(title, "common/plectrum",
          {.at = {kCoverX, -2}, .size = {48, 48}, .anchor = kLeft, .color = kAmber});
  OnLayer(RowLayer::Words, Label(title, {.at = {kLinesX + 36, 0},
                                         .size = {80, 0},
                                         .anchor = kLeft,
                                         .key = "MUSICLIST_LEVEL",
                                         .style = kBody.In(kCream),
                                         .align = Alignment::Right}));
  // The word before it is right-aligned and ends at kLinesX + 76, while this text is left-aligned
  // from kLinesX + 86. The gap thus stays at 10 however long either of them gets. It has no key
  // because its text depends on the row.
  item._groupLVtxt = OnLayer(RowLayer::Words, Label(title, {.at = {kLinesX + 110, 0},
                                                            .size = {48, 0},
                                                            .anchor = kLeft,
                                                            .style = kBody.In(kNoteInk),
                                                            .align = Alignment::Left}));
  Plate(
      title,
      {.at = {-192, 0}, .size = {368, 2}, .anchor = kRight, .color = kFretWire.WithAlpha(0.4f), .radius = 1});
}

void BuildNormalBody(MusicListScrollItem& item, Node& row) {
  // The card collects the parts, while the second argument of each Add call decides which node
  // they hang from. Clicks are bound to the item by handler name, so these strings must match the
  // names it registers.
  const auto [card, node, head] = BuildSongCard(row);
  AddPoints(card, head);
  AddInstrumentIcon(card, head);
  AddLikeButton(card, node, Bind(item, "OnClickBookMark"));
  AddPlayButton(card, node, Bind(item, "OnClickPlay"));
  item._normalCard = card;
}

void BuildLockBody(MusicListScrollItem& item, Node& row) {
  const auto [card, node, head] = BuildSongCard(row, {.look = CardLook::Locked, .linesWidth = 480});
  item._reqLvtxt = AddNote(head, kNoteInk);
  item._lockCard = card;
}

void BuildSecretGauge(MusicListScrollItem& item, Node& group) {
  constexpr float kWidth = 392;
  item._gaugeGroup = group;
  item._secreatDesctxt = AddNote(group, kCream);
  // Replaces the height that AddNote chose, as the gauge and its count take the line at kNoteY.
  item._secreatDesctxt->GetNode().transform.position.y = 0;
  // Adding half the width to the position puts the gauge's left end at kLinesX.
  item._reqOpenBoxGaugeImg = Gauge(group, {.at = {kLinesX + kWidth / 2, kNoteY},
                                           .size = {kWidth, 20},
                                           .anchor = kLeft,
                                           .track = Color::Hex(0x0B2627)});
  item._reqOpenBoxtxt = OnLayer(
      RowLayer::Words,
      Label(group, {.at = {-64, kNoteY}, .size = {88, 0}, .anchor = kRight, .style = kCaption.In(kNoteInk)}));
}

void BuildSecretBody(MusicListScrollItem& item, Node& row) {
  const auto [card, node, head] = BuildSongCard(row, {.look = CardLook::Secret});
  item._reqLvtxt_secreat = AddNote(head, kNoteInk);
  item._reqLvtxt_secreat->GetNode().transform.position.y = 0;
  BuildSecretGauge(item, Group(head, "Gauge"));

  // Points, icon and like button hang from this group instead of the card's head, so one switch
  // shows or hides them together.
  Node& info = Group(head, "PlayInfo");
  AddPoints(card, info);
  AddInstrumentIcon(card, info);
  AddLikeButton(card, info, Bind(item, "OnClickBookMark"));
  item._playInfoGroup = info;

  // Hangs from the card's node, outside PlayInfo, so the two groups can be switched independently.
  item._playButtonGroup = Group(node, "PlayButtons");
  AddPlayButton(card, *item._playButtonGroup, Bind(item, "OnClickPlay"));
  AddAdvertisementButton(*item._playButtonGroup, Bind(item, "OnClickPlayAD"));
  item._secreatCard = card;
}

void BuildRow(Node& row) {
  // The item must exist first, since the functions below store references in it and bind clicks to
  // it.
  auto& item = row.Add<MusicListScrollItem>();
  BuildFrame(item, row);
  BuildNormalBody(item, row);
  BuildSecretBody(item, row);
  BuildLockBody(item, row);
}

}  // namespace

MusicListScrollController& BuildStageList(Node& parent) {
  auto& list = SongList<MusicListScrollController>(parent, BuildRow);
  list._baseActiveMusicItemHeight = 160;
  list._baseSecreatMusicItemHeight = 160;
  list._baseLineHeight = kTitleHeight;
  // The first group has no line before it to hold its title, so the space comes from the padding.
  list._padding.top = kTitleHeight;
  list._padding.bottom = 0;
  // A title rises above its row, so it can already be in view while the row itself is still below
  // the edge. The extra 72 covers that.
  list.visibleRectPadding.bottom = kTitleHeight;
  return list;
}

}  // namespace Melvo
