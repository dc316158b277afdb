#include <algorithm>
#include <span>

#include "content_tool/songs/tile_row.h"

namespace content_tool {
namespace {

using Melvo::kTicksPerRow;

int RowStart(int tick) { return tick / kTicksPerRow * kTicksPerRow; }

// The tile for notes that are struck together.
TileRow RowOf(std::span<const ScoreNote> struck, int holdRows, bool isLast) {
  const int start = RowStart(struck.front().start);
  TileRow row{.start = start, .end = start + kTicksPerRow};
  row.pitch = std::ranges::max(struck, {}, &ScoreNote::pitch).pitch;
  // The last tick earns a star for each tile that is hit at it, so it gets only one.
  row.isChord = !isLast && std::ranges::count_if(struck, &ScoreNote::IsMelody) > 1;

  const auto melody = std::ranges::find_if(struck, &ScoreNote::IsMelody);
  if (melody != struck.end() && !row.isChord && holdRows > 0 &&
      melody->end - start >= holdRows * kTicksPerRow) {
    row.end = RowStart(melody->end);
  }
  return row;
}

}  // namespace

std::vector<TileRow> CutIntoRows(const Score& score) {
  std::vector<TileRow> rows;
  for (auto next = score.notes.begin(); next != score.notes.end();) {
    const int tick = next->start;
    const std::span struck(next, std::ranges::upper_bound(score.notes, tick, {}, &ScoreNote::start));
    next += std::ssize(struck);

    if (!rows.empty() && tick < rows.back().end) continue;
    // A tap that stayed silent for part of its row would feel late, so the tile before is held over it.
    if (tick != RowStart(tick) && !rows.empty() && !rows.back().isChord) {
      rows.back().end = RowStart(tick) + kTicksPerRow;
    } else {
      rows.push_back(RowOf(struck, score.holdRows, RowStart(tick) == RowStart(score.notes.back().start)));
    }
  }
  return rows;
}

}  // namespace content_tool
