#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/voice.h"

namespace engine {

class AudioClip;

// The place of one sound in the mixer, and the only spot where the two threads meet.
//
// `busy_` hands the slot back and forth. While it is false the game thread owns every field; it fills them
// and raises the flag. While it is true the audio thread owns the plain fields, and the game steers it
// through the atomic ones. Only the game thread lets go of the clip, so the audio thread never frees.
class VoiceSlot {
 public:
  bool IsBusy() const { return busy_.load(std::memory_order_acquire); }

  // The game thread, on a slot that is not busy.
  void Start(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options);
  void DropClip() { clip_.reset(); }

  // The game thread, at any time.
  std::uint64_t Generation() const { return generation_; }
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop) { loop_ = loop; }
  void Stop() { stopping_ = true; }

  // The audio thread, on a busy slot: adds the next frames to `stereo`. A held sound stands still.
  void MixInto(std::span<float> stereo, bool held);

 private:
  // Each answers false when the clip ran out.
  bool MixSteady(std::span<float> stereo, bool loop);
  bool MixChanging(std::span<float> stereo, bool loop, float targetGain, bool freezeWhenSilent);

  float Sample(std::int64_t frame, int channel, bool loop) const;
  float Interpolate(int channel, bool loop) const;

  std::atomic<bool> busy_ = false;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> loop_ = false;
  std::atomic<float> volume_ = 1;
  std::atomic<float> pitch_ = 1;

  std::uint64_t generation_ = 0;  // counts the starts; the audio thread never looks at it

  std::shared_ptr<const AudioClip> clip_;
  std::size_t delayFrames_ = 0;
  double position_ = 0;  // in the clip's frames
  double step_ = 1;      // clip frames for each output frame
  float gain_ = 0;
  float left_ = 1;
  float right_ = 1;
};

}  // namespace engine
