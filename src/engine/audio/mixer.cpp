/*
 * Play starts clips in idle slots on the game thread, and Render mixes the busy ones block by
 * block.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {

void MixerOutput::Render(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  while (stereo.size() >= kAudioChannels) {
    // The limiter takes one block at most: 600 frames go as 256, 256 and 88.
    const std::size_t frames = std::min<std::size_t>(stereo.size() / kAudioChannels, kAudioBlockFrames);
    const auto block = stereo.first(frames * kAudioChannels);
    // Read once, so that all voices and the clock agree within a block.
    const bool held = held_;
    for (VoiceSlot& slot : slots_) {
      if (slot.IsBusy()) slot.MixInto(block, held);
    }
    limiter_.Process(block);
    if (!held) clock_ += static_cast<std::int64_t>(frames);
    stereo = stereo.subspan(block.size());
  }
}

Mixer::Mixer() : output_(std::make_shared<MixerOutput>()) {}

// A host that goes on rendering gets a short fade, then silence.
Mixer::~Mixer() { SetHeld(true); }

Voice Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options) {
  if (!clip || clip->Frames() == 0) return {};

  VoiceSlot* idle = nullptr;
  for (VoiceSlot& slot : output_->slots_) {
    // No early exit: every idle slot drops its clip here, off the rendering thread.
    if (slot.IsBusy()) continue;
    slot.DropClip();
    idle = &slot;
  }
  if (!idle) return {};

  idle->Start(std::move(clip), options);
  // The voice's pointer shares ownership of the whole output.
  return Voice(std::shared_ptr<VoiceSlot>(output_, idle));
}

}  // namespace engine
