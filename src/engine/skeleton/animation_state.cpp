/*
 * Plays animations on numbered tracks and merges them into one pose. Setting or adding an
 * animation fills a track's current entry or its queue, Update moves the clocks and promotes
 * queued entries as they fall due, and Pose reads those clocks without moving them. A track keeps
 * the entry it has just left as `previous`, so that Pose can fade from it for as long as mixTime
 * is below the new entry's mixDuration.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

constexpr std::size_t kUsualQueueLength = 2;

double Duration(const TrackEntry& entry) { return entry.animation ? entry.animation->duration : 0; }

// The track time from which the entry may be followed by the next.
double EndTime(const TrackEntry& entry) {
  const double duration = Duration(entry);
  // Gives the end of the pass under way: 5 seconds into a 2-second loop, floor(2.5) + 1 = 3
  // passes, so 6.
  if (entry.loop && duration > 0) return (std::floor(entry.trackTime / duration) + 1) * duration;
  return duration;
}

void Apply(const TrackEntry& entry, std::span<BonePose> pose) {
  if (entry.animation) entry.animation->Apply(entry.AnimationTime(), pose);
}

}  // namespace

float TrackEntry::AnimationTime() const {
  const double duration = Duration(*this);
  // Without the check for a positive duration, fmod would give NaN for an empty loop.
  return loop && duration > 0 ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

TrackEntry* AnimationState::Track::Play(const TrackEntry& entry) {
  // `previous` and mixTime both depend on the old `current`, so it is overwritten last.
  previous = current.value_or(TrackEntry{});
  // With nothing to take over from, the first entry shows in full at once.
  mixTime = current ? 0 : INFINITY;
  current = entry;
  return &*current;
}

void AnimationState::Track::Update(double seconds) {
  // One call may pass through several entries. With 0.1 seconds left and 0.25 to spend, the old
  // entry gets 0.1 and the next one starts with the other 0.15. An empty queue leaves infinite
  // time, which ends the loop.
  while (current) {
    const double left = queue.empty() ? INFINITY : std::max(0.0, queue.front().startsAt - current->trackTime);
    const double step = std::min(seconds, left);
    current->trackTime += step;
    // The entry being left keeps moving while it fades.
    previous.trackTime += step;
    mixTime += step;
    if (seconds < left) return;
    seconds -= step;
    Play(queue.front());
    queue.erase(queue.begin());
  }
}

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data)
    : data_(std::move(data)), tracks_(1), pose_(data_->bones.size()), fadingPose_(pose_) {
  tracks_[0].queue.reserve(kUsualQueueLength);
}

AnimationState::Track& AnimationState::TrackAt(std::size_t index) {
  if (index >= tracks_.size()) tracks_.resize(index + 1);
  return tracks_[index];
}

TrackEntry* AnimationState::SetAnimation(std::size_t track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = data_->RequireAnimation(name);
  if (!animation) return nullptr;
  const TrackEntry* before = Current(track);
  // The mix time is looked up before the call replaces the entry that `before` points to. Coming
  // from the empty animation it is 0, as SetMix stores no null.
  TrackEntry* entry = SetEmptyAnimation(track, before ? data_->Mix(before->animation, animation) : 0);
  entry->animation = animation;
  entry->loop = loop;
  return entry;
}

TrackEntry* AnimationState::AddAnimation(std::size_t track, std::string_view name, bool loop, float delay) {
  if (!Current(track)) return SetAnimation(track, name, loop);
  const SkeletonAnimation* animation = data_->RequireAnimation(name);
  if (!animation) return nullptr;
  auto& queue = tracks_[track].queue;
  const TrackEntry& last = queue.empty() ? *Current(track) : queue.back();
  // `last` may refer into the queue, so it is not to be used after this push, which can
  // reallocate. A negative delay can put startsAt in the past; Update then counts no time as left.
  queue.push_back({.animation = animation,
                   .loop = loop,
                   .startsAt = EndTime(last) + delay,
                   .mixDuration = data_->Mix(last.animation, animation)});
  return &queue.back();
}

TrackEntry* AnimationState::SetEmptyAnimation(std::size_t track, float mixDuration) {
  TrackAt(track).queue.clear();
  return tracks_[track].Play({.mixDuration = mixDuration});
}

TrackEntry* AnimationState::Current(std::size_t track) {
  return track < tracks_.size() && tracks_[track].current ? &*tracks_[track].current : nullptr;
}

void AnimationState::Update(float seconds) {
  for (Track& track : tracks_) track.Update(seconds);
}

std::span<const BonePose> AnimationState::Pose() {
  std::ranges::transform(data_->bones, pose_.begin(), &Bone::rest);
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    const bool mixing = track.mixTime < track.current->mixDuration;
    if (mixing) {
      // The fade starts from what the lower tracks have made, so both poses differ only by this
      // track's two entries.
      fadingPose_ = pose_;
      Apply(track.previous, fadingPose_);
    }
    Apply(*track.current, pose_);
    if (!mixing) continue;
    // With 0.05 of a 0.2-second mix gone, the old entry still weighs 0.75.
    const float fadingShare = 1 - track.mixTime / track.current->mixDuration;
    for (std::size_t bone = 0; bone < pose_.size(); ++bone)
      pose_[bone].BlendTo(fadingPose_[bone], fadingShare);
  }
  return pose_;
}

}  // namespace engine
