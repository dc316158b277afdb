#pragma once

#include <bitset>
#include <vector>

#include "content_tool/songs/score.h"
#include "play/chart/chart.h"

namespace content_tool {

using Lanes = std::bitset<Melvo::kLaneCount>;

// What the player meets at one tick: a tap, a hold, or the two taps of a chord.
struct TileRow {
  int start = 0;
  int end = 0;
  int pitch = 0;  // the highest that it starts with
  bool isChord = false;
  Lanes lanes{};

  bool IsHold() const { return end - start > Melvo::kTicksPerRow; }
};

// Covers every note of a score with tiles on the grid of rows, in order, and without lanes as yet.
std::vector<TileRow> CutIntoRows(const Score& score);

// Gives the tiles lanes that rise and fall with the tune. Tiles that touch never share a lane, and a chord
// has one tile under each thumb.
void ChooseLanes(std::vector<TileRow>& rows);

}  // namespace content_tool
