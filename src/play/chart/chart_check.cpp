#include "play/chart/chart_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace Melvo {
namespace {

using MelvoUtility::NoteType;

// Hours of music, and small enough that adding pass after pass to a tick cannot overflow.
constexpr int kMaxTick = 1 << 24;

bool IsInRange(int tick) { return tick >= 0 && tick <= kMaxTick; }

}  // namespace

std::optional<std::string> WhyUnplayable(const ZirizeJsonData& chart) {
  const auto& notes = chart.ZirizeNoteList;
  if (std::ranges::none_of(notes, &ZirizeNoteInfo::IsPlayable)) return "the chart has no playable note";
  // Every later pass begins at the second entry, so whatever stood first would be lost.
  if (notes.front().NoteType != NoteType::Start) return "the chart does not begin with a start note";
  // The spawner never consumes an event note, so it would wait at this one for ever.
  if (notes.back().NoteType == NoteType::Event) return "the chart ends with an event note";

  int previousTick = 0;
  for (const ZirizeNoteInfo& note : notes) {
    if (!IsInRange(note.StartTick) || !IsInRange(note.EndTick)) {
      return fmt::format("the note at tick {} lies outside ticks 0 to {}", note.StartTick, kMaxTick);
    }
    if (note.StartTick < previousTick) {
      return fmt::format("the note at tick {} is out of order", note.StartTick);
    }
    if (note.IsPlayable() && note.Length() <= 0) {
      return fmt::format("the tile at tick {} does not end after it starts", note.StartTick);
    }
    previousTick = note.StartTick;
  }
  return std::nullopt;
}

}  // namespace Melvo
