#pragma once

#include <memory>
#include <vector>

#include "play/midi/track.h"

namespace MIDI {

// Tracks that play together. They stay shared with whoever added them, and may go on changing.
class Sequence {
 public:
  explicit Sequence(int division) : division(division) {}

  void Add(std::shared_ptr<Track> track);
  void RemoveAt(int index);
  Track& operator[](int index) const;
  int Count() const { return static_cast<int>(tracks.size()); }

  // Ticks per quarter note, unless `IsSmpte`.
  int Division() const { return division; }
  bool IsSmpte() const;
  bool IsSolo() const;
  // Whether anything changed since the tracks were last merged.
  bool IsDirty() const;
  // The tracks that are heard, as one.
  const Track& GetMergedTrack();
  int GetLength() const;

 private:
  struct TrackInfo {
    std::shared_ptr<Track> trk;
    int version;
  };

  int division;
  std::vector<TrackInfo> tracks;
  Track mergedTrack;
  bool dirty = true;
};

}  // namespace MIDI
