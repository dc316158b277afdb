#pragma once

#include "screens/common/motion_kit.h"
#include "screens/common/songs/song_card.h"

// The pieces that a song's card is built from. It has a picture at its left, three lines beside that (title,
// artist, and points or a note), and its buttons at the right.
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

// The button lies `at` so far from the middle of its parent's right edge.
inline constexpr Vec2 kPlayButtonAt{-60, 0};
Node& AddPlayButton(SongCard& card, Node& parent, Binding click, Vec2 at = kPlayButtonAt,
                    float width = kTouchSize);

}  // namespace Melvo::kit
