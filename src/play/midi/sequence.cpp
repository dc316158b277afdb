/*
 * Keeps a list of shared tracks and merges the audible ones on demand. Beside each track stands
 * the version it had when last merged, so a change made directly on a track is noticed without any
 * call to the sequence.
 */
#include "play/midi/sequence.h"

#include <algorithm>

#include "play/midi/midi_error.h"

namespace MIDI {

void Sequence::Add(std::shared_ptr<Track> track) {
  // Read before the move, which leaves `track` null.
  const int version = track->Version();
  tracks.push_back({std::move(track), version});
  dirty = true;
}

void Sequence::RemoveAt(int index) {
  RequireRange(index, Count() - 1, "index", "Index for removing track from sequence out of range.");
  tracks.erase(tracks.begin() + index);
  // The removed entry takes its version with it, so only this flag can tell of the change.
  dirty = true;
}

Track& Sequence::operator[](int index) const {
  return *tracks[RequireRange(index, Count() - 1, "index", "Index into sequence out of range.")].trk;
}

bool Sequence::IsSmpte() const {
  constexpr int kSmpteFlag = 0x8000;
  return (division & kSmpteFlag) != 0;
}

bool Sequence::IsSolo() const {
  return std::ranges::any_of(tracks, [](const TrackInfo& info) { return info.trk->Solo(); });
}

bool Sequence::IsDirty() const {
  return dirty || std::ranges::any_of(
                      tracks, [](const TrackInfo& info) { return info.version != info.trk->Version(); });
}

const Track& Sequence::GetMergedTrack() {
  if (!IsDirty()) return mergedTrack;

  const bool onlySolo = IsSolo();
  mergedTrack = Track();
  for (TrackInfo& info : tracks) {
    if (!info.trk->Mute() && (!onlySolo || info.trk->Solo()))
      mergedTrack = Track::Merge(mergedTrack, *info.trk);
    // Silent tracks are recorded too; otherwise one changed while muted would keep the sequence
    // dirty for good.
    info.version = info.trk->Version();
  }
  dirty = false;
  return mergedTrack;
}

int Sequence::GetLength() const {
  int length = 0;
  for (const TrackInfo& info : tracks) length = std::max(length, info.trk->GetLength());
  return length;
}

}  // namespace MIDI
