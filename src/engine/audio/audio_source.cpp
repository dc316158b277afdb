/*
 * Holds the settings of a sound and passes them on to the voices that the mixer hands out. Volume,
 * mute and group meet in Gain, and ApplyGain sends the result to the clip's voice and all
 * one-shots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again does not interrupt it.
  if (clip != clip_) voice_.Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  voice_.SetPitch(pitch);
  for (OneShot& shot : oneShots_) shot.voice.SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  voice_.SetLoop(loop);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::SetOutputGroup(const MixerGroup& group) {
  // Only the number is copied, so the group need not outlive this call.
  groupVolume_ = group.volume;
  ApplyGain();
}

void AudioSource::PlayDelayed(float seconds) {
  if (!IsActiveAndEnabled()) return;
  voice_.Stop();
  voice_ = Service<Mixer>().Play(clip_, {.volume = Gain(), .pitch = pitch_, .delay = seconds, .loop = loop_});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  // Finished one-shots are cleared out here, so the list does not grow with each sound played.
  std::erase_if(oneShots_, [](const OneShot& shot) { return !shot.voice.IsPlaying(); });
  const VoiceOptions options{.volume = Gain() * volumeScale, .pitch = pitch_};
  oneShots_.push_back({Service<Mixer>().Play(std::move(clip), options), volumeScale});
}

void AudioSource::Stop() {
  voice_.Stop();
  for (OneShot& shot : oneShots_) shot.voice.Stop();
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::ApplyGain() {
  voice_.SetVolume(Gain());
  for (OneShot& shot : oneShots_) shot.voice.SetVolume(Gain() * shot.volumeScale);
}

void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
  // At (3, 0, 4) the distance is 5, so the volume is a fifth and the pan 0.6. The floor of 1
  // prevents a boost up close and a division by zero.
  const float distance = std::max(1.0f, glm::length(position));
  Service<Mixer>().Play(std::move(clip), {.volume = volume / distance, .pan = position.x / distance});
}

}  // namespace engine
