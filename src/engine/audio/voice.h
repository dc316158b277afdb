#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class VoiceSlot;

struct VoiceOptions {
  float volume = 1;
  float pan = 0;     // -1 is left, 1 is right
  float pitch = 1;   // the speed; at 0 the sound stands still
  float delay = 0;   // seconds of silence first
  float offset = 0;  // seconds into the clip
  bool loop = false;
};

// The game thread's handle on one sound in the mixer. Once the sound is over, and for a default-made
// handle, every call does nothing. Dropping the handle lets the sound play on. No change clicks: each is
// spread over a few milliseconds.
class Voice {
 public:
  Voice() = default;
  explicit Voice(std::shared_ptr<VoiceSlot> slot);

  // From the start call, delay included, until the clip ends or Stop is called.
  bool IsPlaying() const;

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop);
  void Stop();

 private:
  std::shared_ptr<VoiceSlot> slot_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
