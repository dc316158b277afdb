#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace engine {

class TrackPlayer;

inline constexpr int kAnyTrack = -1;

struct TrackOptions {
  int track = kAnyTrack;
  float volume = 1;
  float pan = 0;
  float offset = 0;  // seconds into the clip
  bool loop = false;
};

// One low-latency track. It holds one sound at a time; the next fades out the last.
class Track {
 public:
  Track(TrackPlayer& player, int index) : player_(player), index_(index) {}

  int Index() const { return index_; }
  void SetVolume(float volume) { voice_.SetVolume(volume); }
  void Pause();
  void Stop();

  // Seconds into the clip: exactly its length once it has run out, and 0 on a stopped track.
  float PlaybackTime() const;

 private:
  friend class TrackPlayer;

  void Play(std::shared_ptr<AudioClip> clip, const TrackOptions& options, std::uint64_t turn);
  bool IsRunning() const;

  TrackPlayer& player_;
  int index_;
  Voice voice_;
  std::uint64_t turn_ = 0;  // the higher, the later it was started
  std::int64_t startClock_ = 0;
  float startTime_ = 0;  // the playback time at startClock_
  float length_ = 0;
  bool advancing_ = false;
  bool loop_ = false;
};

// A fixed number of tracks that go straight into the mixer, past all sources and groups.
class TrackPlayer {
 public:
  explicit TrackPlayer(int trackCount);
  TrackPlayer(const TrackPlayer&) = delete;

  // Allocates nothing. For kAnyTrack it takes an idle track, or else the one that was started first.
  // Null without a clip, and for a track that does not exist.
  Track* Play(std::shared_ptr<AudioClip> clip, const TrackOptions& options = {});

 private:
  friend class Track;

  std::int64_t FrameClock();

  std::vector<Track> tracks_;
  std::uint64_t turns_ = 0;
  std::int64_t frameClock_ = 0;
  std::int64_t clockedFrame_ = -1;
};

}  // namespace engine
