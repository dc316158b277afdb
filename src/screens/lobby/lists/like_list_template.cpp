/*
 * Builds the nodes of the liked-songs list: its rows, the note for an empty list and the sort
 * button. SongList receives BuildRow as the maker of rows. Buttons are bound to handlers by name,
 * so the names here have to match those registered in the ListHandlers methods.
 */
#include "screens/lobby/lists/like_list.h"
#include "screens/lobby/rows/row_kit.h"

namespace Melvo {
namespace {

using namespace kit;

// There is only one player to be ranked.
void BuildRank(Node& head, Color ink) {
  OnLayer(RowLayer::Art,
          Picture(head, "lobby/trophy", {.at = {kLinesX + 152, kNoteY}, .size = {32, 32}, .anchor = kLeft}));
  OnLayer(RowLayer::Words, Label(head, {.at = {kLinesX + 180, kNoteY},
                                        .size = {24, 0},
                                        .anchor = kLeft,
                                        .text = "1",
                                        .style = kCaption.In(ink)}));
}

SongCard& BuildBody(MusicLikeScrollItem& item, Node& row, CardLook look) {
  const auto [card, node, head] = BuildSongCard(row, {.look = look});
  AddPoints(card, head);
  // The rank borrows the colour of the artist line, so the card has to exist first, and each look
  // gets a matching ink.
  BuildRank(head, card._musicArtistText->color);
  AddLikeButton(card, node, Bind(item, "OnClickLikeOff"));
  AddPlayButton(card, node, Bind(item, "OnClickPlay"));
  return card;
}

// A row holds both cards from the start, so a change from an ordinary song to a secret one only
// switches which is shown.
void BuildRow(Node& row) {
  auto& item = row.Add<MusicLikeScrollItem>();
  item._normalGroup = BuildBody(item, row, CardLook::Song);
  item._secretGroup = BuildBody(item, row, CardLook::Secret);
  AddAdvertisementButton(item._secretGroup->GetNode(), Bind(item, "OnClickAdVideo"));
}

Node& BuildEmptyNote(Node& parent) {
  // Hidden until LoadData finds that no row was added.
  Node& note = Group(parent, "Empty", {.hidden = true});
  Picture(note, "common/glow", {.at = {0, 120}, .size = {560, 560}, .color = kAmber.WithAlpha(0.3f)});
  Picture(note, "common/heart", {.at = {0, 120}, .size = {144, 144}});
  Picture(note, "common/icon_note", {.at = {-128, 168}, .color = kAmber});
  Picture(note, "common/icon_music", {.at = {128, 200}, .color = kTeal});
  Label(note, {.at = {0, -16}, .key = "MUSICLIST_LIKE_EMPTY", .style = kBody.In(kCream)});
  return note;
}

}  // namespace

MusicLikeScrollController& BuildLikeList(Node& parent) {
  Node& area = parent.AddChild("Songs");
  // The inset of kTouchSize leaves room for the sort button, whose centre lies half of that below
  // the top of its column.
  area.transform.Stretch(0, kTouchSize, 0, 0);
  auto& list = SongList<MusicLikeScrollController>(area, BuildRow);
  list._emptyNote = BuildEmptyNote(area);

  // At the right edge of the rows, which keep to the middle of a wide screen.
  Node& column = Group(parent, "Column", {.size = {kContentWidth, kFill}});
  // Half of the width of 224 is 112, so the button's right edge meets that of the column. The
  // blank text stands until UpdateSortUI writes the name of the order.
  const ButtonParts sort = PushButton(column, {.at = {-112, -kTouchSize / 2},
                                               .size = {224, 64},
                                               .anchor = kTopRight,
                                               .face = Face::Wood,
                                               .icon = "common/icon_chevron",
                                               .text = " ",
                                               .style = kCaption,
                                               .click = Bind(list, "OnClickSort")});
  list._sortText = sort.label;
  list._sortArrowIcon = sort.icon->GetNode();
  return list;
}

}  // namespace Melvo
