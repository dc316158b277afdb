#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <thread>

#include "engine/audio/audio_format.h"

namespace engine {

// Pulls sound, a block at a time: for the sound card, or where there is none at the same pace for nobody,
// so that whatever plays keeps time. Its own operations are for the main thread.
class AudioOutput {
 public:
  // Runs on the audio thread, and must not lock, allocate or free. Never runs after Pause or the destructor
  // has returned.
  using Pull = std::function<void(std::span<float> stereo)>;

  // The buffer asked of the sound card, which it plays after the mixer has filled it: one block of the mixer.
  // The card may grant another size; the mixer fills whatever it is given.
  static constexpr int kDeviceFrames = kAudioBlockFrames;

  AudioOutput(Pull pull, bool useSoundCard);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Closes the sound card, whose thread would go on even while paused, or stops the clock. What is held in
  // the mixer stays as it is; the caller lets it fade out first.
  void Pause();
  // Opens the sound card again; where that fails, the clock takes its place.
  void Resume();

  // The buffer that the sound card granted, in frames, as it was last opened. 0 without a sound card.
  int GrantedDeviceFrames() const { return grantedFrames_; }

 private:
  bool OpenSoundCard();
  void PullByClock(std::stop_token stop);

  Pull pull_;
  bool hasSoundCard_ = false;
  std::uint32_t device_ = 0;  // 0 while closed, and without a sound card
  int grantedFrames_ = 0;
  std::jthread clockThread_;
};

}  // namespace engine
