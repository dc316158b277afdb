#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_format.h"
#include "engine/audio/limiter.h"
#include "engine/audio/voice.h"
#include "engine/audio/voice_slot.h"

namespace engine {

class AudioClip;

// The host's end of the mixer.
//
// One thread at a time calls Render: the sound card's, a thread on the steady clock, or the game thread
// itself on the headless host. The host keeps its shared pointer until that thread has stopped and drops it
// on the game thread. The output owns all that it reads, so the runtime and the host may end in either order.
class MixerOutput {
 public:
  static constexpr int kVoiceCount = 128;

  // Fills `stereo` with the next frames, any number of them. Never locks, allocates or frees.
  void Render(std::span<float> stereo);

 private:
  friend class Mixer;

  std::array<VoiceSlot, kVoiceCount> slots_;
  std::atomic<bool> held_ = false;
  std::atomic<std::int64_t> clock_ = 0;
  Limiter limiter_;
};

// The game's end of the one mixer, `Service<Mixer>()`. For the game thread only.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  ~Mixer();

  std::shared_ptr<MixerOutput> Output() const { return output_; }

  // The sound starts with the next frame that is rendered. Allocates nothing. Without a clip, or with every
  // voice in use, nothing plays.
  Voice Play(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options = {});

  // For the background: within one block everything fades out, and stands still until it is let go.
  void SetHeld(bool held) { output_->held_ = held; }

  // How many frames have been rendered while not held.
  std::int64_t Clock() const { return output_->clock_; }

 private:
  std::shared_ptr<MixerOutput> output_;
};

}  // namespace engine
