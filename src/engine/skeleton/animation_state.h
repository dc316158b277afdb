#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation.h"

namespace engine {

class SkeletonData;

// One playing of an animation on a track.
struct TrackEntry {
  // Where in the animation it is: it loops, or holds its last pose.
  float AnimationTime() const;

  const SkeletonAnimation* animation = nullptr;  // null: the empty animation, which changes nothing
  bool loop = false;
  double startsAt = 0;    // while queued: the track time of the entry before it at which it takes over
  float mixDuration = 0;  // how long it takes over from the entry before it
  double trackTime = 0;
};

// What a skeleton is playing. Tracks are applied over the rest pose in the order of their numbers.
// A TrackEntry* is good until its track is next changed or updated.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<SkeletonData> data);

  // Replaces what the track plays and has queued. An unknown name is logged, changes nothing and gives null.
  TrackEntry* SetAnimation(std::size_t track, std::string_view name, bool loop);
  // Plays it `delay` after the track's last entry ends (a loop: ends its pass); at once on an idle track.
  TrackEntry* AddAnimation(std::size_t track, std::string_view name, bool loop, float delay);
  TrackEntry* SetEmptyAnimation(std::size_t track, float mixDuration);
  TrackEntry* Current(std::size_t track);

  void Update(float seconds);
  // Works out the pose of every bone for the present moment.
  std::span<const BonePose> Pose();

 private:
  struct Track {
    TrackEntry* Play(const TrackEntry& entry);
    void Update(double seconds);

    std::optional<TrackEntry> current;
    TrackEntry previous;
    double mixTime = 0;
    std::vector<TrackEntry> queue;
  };

  Track& TrackAt(std::size_t index);

  std::shared_ptr<SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<BonePose> pose_;
  std::vector<BonePose> fadingPose_;
};

}  // namespace engine
