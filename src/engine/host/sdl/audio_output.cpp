#include "engine/host/sdl/audio_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "engine/audio/audio_format.h"
#include "engine/core/console.h"

namespace engine {
namespace {

// The sound libraries complain at length, straight to the error stream, about a machine without a card.
class QuietErrorStream {
 public:
  QuietErrorStream() : original_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (original_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietErrorStream() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_;
};

}  // namespace

AudioOutput::AudioOutput(Pull pull, bool useSoundCard) : pull_(std::move(pull)) {
  if (useSoundCard) {
    {
      const QuietErrorStream quiet;
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // This driver only pretends, and runs fast.
        const bool isPretence = std::string_view(SDL_GetCurrentAudioDriver()) == "dummy";
        hasSoundCard_ = !isPretence && OpenSoundCard();
        if (!hasSoundCard_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    if (!hasSoundCard_) console::Warning("No sound card was found; the game runs without sound");
  }
  Resume();
}

AudioOutput::~AudioOutput() {
  Pause();
  if (hasSoundCard_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::OpenSoundCard() {
  const SDL_AudioSpec wanted{
      .freq = kAudioSampleRate,
      .format = AUDIO_F32SYS,
      .channels = kAudioChannels,
      .samples = kDeviceFrames,
      .callback =
          [](void* pull, Uint8* stream, int bytes) {
            (*static_cast<Pull*>(pull))({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
          },
      .userdata = &pull_};
  // Without leave to change the size, SDL would keep a buffer of its own between the card's and ours, and
  // hide what the card plays after.
  SDL_AudioSpec granted{};
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, &granted, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_) grantedFrames_ = granted.samples;
  return device_ != 0;
}

void AudioOutput::Pause() {
  // Returns once the device's thread has ended.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  clockThread_ = {};
}

void AudioOutput::Resume() {
  if (hasSoundCard_ && !device_) {
    bool opened = false;
    {
      const QuietErrorStream quiet;
      opened = OpenSoundCard();
    }
    if (!opened) console::Warning("The sound card cannot be opened again; the game goes on without sound");
  }
  if (device_) {
    SDL_PauseAudioDevice(device_, SDL_FALSE);
  } else if (!clockThread_.joinable()) {
    clockThread_ = std::jthread([this](std::stop_token stop) { PullByClock(stop); });
  }
}

void AudioOutput::PullByClock(std::stop_token stop) {
  using Blocks = std::chrono::duration<std::int64_t, std::ratio<kAudioBlockFrames, kAudioSampleRate>>;
  std::array<float, kAudioBlockFrames * kAudioChannels> block;
  const auto start = std::chrono::steady_clock::now();
  for (Blocks done{1}; !stop.stop_requested(); ++done) {
    pull_(block);
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(done));
  }
}

}  // namespace engine
