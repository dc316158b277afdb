#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <thread>

namespace engine {

// Pulls sound, a block at a time: for the sound card, or where there is none at the same pace for nobody,
// so that whatever plays keeps time. Its own operations are for the main thread.
class AudioOutput {
 public:
  // Runs on the audio thread, and must not lock, allocate or free. Never runs after Pause or the destructor
  // has returned.
  using Pull = std::function<void(std::span<float> stereo)>;

  AudioOutput(Pull pull, bool useSoundCard);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void Pause();
  void Resume();

 private:
  void OpenSoundCard();
  void PullByClock(std::stop_token stop);

  Pull pull_;
  std::uint32_t device_ = 0;  // 0 without a sound card
  std::jthread clockThread_;
};

}  // namespace engine
