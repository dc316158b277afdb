#include "engine/audio/track_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"

namespace engine {

void Track::Play(std::shared_ptr<AudioClip> clip, const TrackOptions& options, std::uint64_t turn) {
  turn_ = turn;
  startClock_ = player_.FrameClock();
  startTime_ = options.offset;
  length_ = clip->Length();
  advancing_ = true;
  loop_ = options.loop;

  voice_.Stop();
  voice_ = Service<Mixer>().Play(
      std::move(clip),
      {.volume = options.volume, .pan = options.pan, .offset = options.offset, .loop = loop_});
}

// Nothing resumes a track, so a paused one needs its time but not its voice.
void Track::Pause() {
  startTime_ = PlaybackTime();
  advancing_ = false;
  voice_.Stop();
}

void Track::Stop() {
  Pause();
  startTime_ = 0;
}

float Track::PlaybackTime() const {
  if (!advancing_) return startTime_;
  const float time = startTime_ + static_cast<float>(player_.FrameClock() - startClock_) / kAudioSampleRate;
  return loop_ ? std::fmod(time, length_) : std::min(time, length_);
}

bool Track::IsRunning() const { return advancing_ && PlaybackTime() < length_; }

TrackPlayer::TrackPlayer(int trackCount) {
  tracks_.reserve(trackCount);
  for (int index = 0; index < trackCount; ++index) tracks_.emplace_back(*this, index);
}

Track* TrackPlayer::Play(std::shared_ptr<AudioClip> clip, const TrackOptions& options) {
  const auto claim = [](const Track& track) { return std::pair(track.IsRunning(), track.turn_); };
  const auto track = options.track == kAnyTrack ? std::ranges::min_element(tracks_, {}, claim)
                                                : std::ranges::find(tracks_, options.track, &Track::index_);
  if (!clip || track == tracks_.end()) return nullptr;
  track->Play(std::move(clip), options, ++turns_);
  return &*track;
}

// The mixer's clock, read once a frame. The audio thread moves it at any moment, yet tracks that are started
// in one frame, and asked in one frame, have to tell the very same time.
std::int64_t TrackPlayer::FrameClock() {
  if (const std::int64_t frame = Time().FrameCount(); frame != clockedFrame_) {
    clockedFrame_ = frame;
    frameClock_ = Service<Mixer>().Clock();
  }
  return frameClock_;
}

}  // namespace engine
