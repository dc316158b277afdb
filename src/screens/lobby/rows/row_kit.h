#pragma once

#include "screens/common/kit.h"
#include "screens/lobby/rows/song_card.h"
#include "ui/table/table_view_base.h"

// The pieces that the rows of all three song lists are built from. A card has a picture at its left, three
// lines beside it (title, artist, and points or a note), and its buttons at the right.
namespace Melvo::kit {

// Each kind of piece is drawn for all rows before the next, so that a long list costs few draw calls.
enum class RowLayer { Frame = -1, Card = 0, Cover = 1, Art = 2, Words = 3 };
void MoveToLayer(Node& node, RowLayer layer);
template <class Piece>
Piece& OnLayer(RowLayer layer, Piece& piece) {
  MoveToLayer(piece.GetNode(), layer);
  return piece;
}

inline constexpr float kRowGap = 16;
// From the card's left edge to the middle of its picture, and to its lines.
inline constexpr float kCoverX = 72;
inline constexpr float kLinesX = 144;
// The third line, from the middle of the card's head.
inline constexpr float kNoteY = -36;

// Fills `parent` with a scrolling list whose rows `buildRow` makes.
void SetUpSongList(TableViewBase& list, void (*buildRow)(Node&));
template <class List>
List& SongList(Node& parent, void (*buildRow)(Node&)) {
  List& list = ScrollArea(parent).GetNode().Add<List>();
  SetUpSongList(list, buildRow);
  return list;
}

enum class CardLook { Song, Secret, Locked };

struct SongCardOptions {
  CardLook look = CardLook::Song;
  float linesWidth = 328;
  float headY = 0;  // of the picture and the lines, from the card's middle
};
struct SongCardParts {
  SongCard& card;
  Node& node;
  Node& head;
};
// The card with its picture, number, title and artist.
SongCardParts BuildSongCard(Node& row, const SongCardOptions& options = {});

// These add to the card's head, or to a group that fills it.
void AddPoints(SongCard& card, Node& head);
void AddInstrumentIcon(SongCard& card, Node& head);
Text& AddNote(Node& head, Color ink);

// The buttons lie `at` so far from the middle of their parent's right edge.
inline constexpr Vec2 kPlayButtonAt{-60, 0};
inline constexpr Vec2 kLikeButtonAt{-148, 0};
Node& AddPlayButton(SongCard& card, Node& parent, Binding click, Vec2 at = kPlayButtonAt,
                    float width = kTouchSize);
void AddLikeButton(SongCard& card, Node& parent, Binding click, Vec2 at = kLikeButtonAt);
// Hidden: no list offers advertisements.
Node& AddAdvertisementButton(Node& parent, Binding click);

}  // namespace Melvo::kit
