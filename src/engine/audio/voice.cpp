/*
 * A handle to a slot that later sounds may reuse: once the slot's generation differs from the one
 * remembered here, calls no longer reach it.
 */
#include "engine/audio/voice.h"

#include "engine/audio/voice_slot.h"

namespace engine {

Voice::Voice(std::shared_ptr<VoiceSlot> slot) : slot_(std::move(slot)), generation_(slot_->Generation()) {}

bool Voice::IsPlaying() const { return slot_ && slot_->Generation() == generation_ && slot_->IsBusy(); }

void Voice::SetVolume(float volume) {
  if (IsPlaying()) slot_->SetVolume(volume);
}

void Voice::SetPitch(float pitch) {
  if (IsPlaying()) slot_->SetPitch(pitch);
}

void Voice::SetLoop(bool loop) {
  if (IsPlaying()) slot_->SetLoop(loop);
}

void Voice::Stop() {
  if (IsPlaying()) slot_->Stop();
  // After this the handle is empty, and further calls do nothing.
  slot_.reset();
}

}  // namespace engine
