/*
 * Stores events whose ticks count from the event before, and edits and merges such lists. Each
 * edit raises the version, even if nothing was altered, and `Sequence` compares that number to
 * decide whether to merge again.
 */
#include "play/midi/track.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "play/midi/midi_error.h"

namespace MIDI {
namespace {

constexpr int kMaxTicks = std::numeric_limits<int>::max();

}  // namespace

void MidiEvent::SetTicks(int value) {
  ticks = RequireRange(value, kMaxTicks, "Ticks", "Ticks value out of range.");
}

// Fills the list directly instead of through `Add`, so the copy starts at version 0.
Track::Track(const Track& other) : mute(other.mute), solo(other.solo) {
  for (const MidiEvent& event : other) MidiEvents.push_back(event.Clone());
}

Track Track::Merge(const Track& trackA, const Track& trackB) {
  // Works on copies, since sliding alters ticks; the merged events then share no message with the
  // arguments.
  Track a = trackA;
  Track b = trackB;
  Track merged;
  int i = 0;
  int j = 0;
  const int lastA = a.Count() - 1;
  const int lastB = b.Count() - 1;
  while (i < lastA && j < lastB) {
    if (a[i].Ticks() <= b[j].Ticks()) {
      // The other track's next event now counts from the one just taken. With events at ticks 10
      // and 20 in A and 15 in B, the merged deltas are 10, 5 and 5.
      b.Slide(j, -a[i].Ticks());
      merged.Add(a[i++]);
    } else {
      a.Slide(i, -b[j].Ticks());
      merged.Add(b[j++]);
    }
  }
  if (i < lastA) {
    while (i <= lastA) merged.Add(a[i++]);
  } else if (j < lastB) {
    while (j <= lastB) merged.Add(b[j++]);
  }
  return merged;
}

void Track::Add(MidiEvent event) {
  MidiEvents.push_back(std::move(event));
  ++version;
}

void Track::Insert(int index, MidiEvent event) {
  MidiEvents.insert(MidiEvents.begin() + CheckIndex(index), std::move(event));
  ++version;
}

void Track::Remove(const MidiEvent& event) {
  // Equality compares the message pointer and the ticks, so a cloned event is not found. At most
  // one event goes.
  if (const auto found = std::ranges::find(MidiEvents, event); found != MidiEvents.end())
    MidiEvents.erase(found);
  ++version;
}

void Track::RemoveAt(int index) {
  MidiEvents.erase(MidiEvents.begin() + CheckIndex(index));
  ++version;
}

void Track::Replace(int index, MidiEvent event) {
  // `at` does the range check here and throws `std::out_of_range`.
  MidiEvents.at(index) = std::move(event);
  ++version;
}

void Track::Slide(int index, int slideAmount) {
  MidiEvent& event = MidiEvents[CheckIndex(index)];
  // Added in 64 bits because the sum of two ints can overflow; the event is untouched if the
  // result is refused.
  const std::int64_t ticks = std::int64_t{event.Ticks()} + slideAmount;
  if (ticks < 0 || ticks > kMaxTicks) {
    throw ArgumentOutOfRangeError("slideAmount", slideAmount, "Slide amount out of range.");
  }
  event.SetTicks(static_cast<int>(ticks));
  ++version;
}

int Track::GetLength() const {
  int length = 0;
  for (const MidiEvent& event : MidiEvents) length += event.Ticks();
  return length;
}

void Track::SetMute(bool value) {
  mute = value;
  ++version;
}

void Track::SetSolo(bool value) {
  solo = value;
  ++version;
}

int Track::CheckIndex(int index) const {
  return RequireRange(index, Count() - 1, "index", "Index into track out of range.");
}

}  // namespace MIDI
