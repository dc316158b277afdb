#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_layout.h"
#include "engine/audio/voice.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Plays one clip at a time, and any number of one-shots beside it, the same in both ears. Every setting takes
// effect at once on what is playing. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  bool playOnEnable = false;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Another clip stops the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // The speed; at 0 the sound stands still.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  // A muted source plays on unheard.
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  void SetOutputGroup(const MixerGroup& group);

  // From the clip's beginning.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the one-shots too.
  void Stop();
  // Whether the clip is playing or waiting out its delay.
  bool IsPlaying() const { return voice_.IsPlaying(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    Voice voice;
    float volumeScale;
  };

  float Gain() const { return mute_ ? 0 : volume_ * groupVolume_; }
  void ApplyGain();

  std::shared_ptr<AudioClip> clip_;
  Voice voice_;
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  float groupVolume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
};

// A one-shot as it is heard at the world's origin: from its side, and fainter beyond one unit's distance.
void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1);

}  // namespace engine
