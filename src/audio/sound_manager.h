#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/object_pool.h"
#include "audio/fx_sound.h"
#include "audio/low_latency_sound.h"
#include "engine/audio/audio_source.h"

namespace Melvo {

// A source on loan from the sound manager. Release it exactly once; that silences it.
using PooledAudio = ObjectPoolWrapper<Ref<AudioSource>>;

// Owns every source and clip of the game, and the volumes. A sound that is missing plays as nothing.
// The guitar's tracks and their start-up test are its base.
class SoundManager : public LowLatencySound {
 public:
  static SoundManager& Instance() { return Service<SoundManager>(); }

  // Once, at start-up.
  void Initialize();

  // Clips. Until the default sounds are loaded, whatever is played by id stays silent.
  void LoadDefaultSound();
  bool DefaultSoundLoadComplete() const { return _defaultSoundLoadComplete; }
  InstrumentType GetInstrumentType() const { return _instrumentType; }
  void SetInstrumentType(InstrumentType type) { _instrumentType = type; }
  std::optional<std::string> GetSoundPath(FXSound sound) const {
    return SoundAssetPath(sound, _instrumentType);
  }
  void LoadFxSound(FXSound sound);
  std::shared_ptr<AudioClip> GetAudioClip(FXSound sound);
  void UnLoadFxSound(FXSound sound) { _clips.erase(sound); }
  void ClaerAudioClip() { _clips.clear(); }

  // Effects, at `volume` times the effect volume of that moment.
  void Play(FXSound entry, float volume = 1);
  void Play(std::shared_ptr<AudioClip> clip, float volume = 1);
  void PlayPos(FXSound entry, Vec3 position, float volume = 1);
  void PlayPos(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1);
  // Null when it stays silent.
  PooledAudio* TakePlay(FXSound entry, float volume = 1, float speed = 1, float delay = 0,
                        bool repeat = false);
  PooledAudio* TakePlay(std::shared_ptr<AudioClip> clip, float volume = 1, float speed = 1, float delay = 0,
                        bool repeat = false);

  // Music, which follows the music volume for as long as it plays.
  AudioSource* GlobalBGM() const { return _globalBGMAudioSource; }
  AudioSource* GlobalInstrumentBGM() const { return _globalInstrumentBGMAudioSource; }
  // Loops a piece on a pooled source. Null for `None`.
  PooledAudio* TakePlayMusic(FXSound entry);
  // For a scene's own source: it has the music volume from now on.
  void FollowMusicVolume(AudioSource& source);
  void ClearAudioSource(AudioSource* audioSource);
  void ClearBGMSound();
  // A scene's fade-out takes all music down with the picture: at 1 it plays at the music volume, at 0 it is
  // silent.
  void FadeMusic(float level);
  // The end of that fade: all music stops, and what plays next has the music volume again.
  void StopMusic();

  // Volumes. The master volume, set only by ChangeMasterVolume, reaches the guitar too.
  void ChangeBGMVolume(float masterValue, float value);
  void ChangeSFXVolume(float masterValue, float value);
  void ChangeMasterVolume(float bgmValue, float sfxValue, float value);
  float BGMVolume() const { return _bgmVolume; }
  float SFXVolume() const { return _sfxVolume; }
  void SoundMute(bool mute);

  ObjectPool<Ref<AudioSource>>& AudioPool2D() { return _audio2DPool; }
  // How many pooled sources are on loan, and the most there have been.
  int ActiveSoundCount() const { return _currentSoundCount; }
  int MaxActiveSoundCount() const { return _maxSoundCount; }

 private:
  bool CanPlay(FXSound entry) const { return entry != FXSound::None && _defaultSoundLoadComplete; }
  void SetUpPool();
  Ref<AudioSource> CreatePooledSource();
  void ApplyMusicVolume();

  Ref<Node> _globalAudioObj;
  Ref<AudioSource> _globalAudioSource;
  Ref<AudioSource> _globalBGMAudioSource;
  Ref<AudioSource> _globalInstrumentBGMAudioSource;
  std::vector<Ref<AudioSource>> _2dAudioList;
  std::vector<Ref<AudioSource>> _musicSources;
  std::vector<MixerGroup> _mixerGroup;
  ObjectPool<Ref<AudioSource>> _audio2DPool;
  int _currentSoundCount = 0;
  int _maxSoundCount = 0;

  std::map<FXSound, std::shared_ptr<AudioClip>> _clips;
  InstrumentType _instrumentType = InstrumentType::CLASSIC_ZIRIZE;
  bool _defaultSoundLoadComplete = false;
  float _bgmVolume = 0;
  float _sfxVolume = 0;
  float _musicFade = 1;
};

// The short way to a sound. Each ignores `None`.
namespace SoundManagerEntryExtension {

void Play(FXSound e, float volume = 1);
// Unlike the manager's own, it does not wait for the default sounds.
PooledAudio* TakePlay(FXSound entry, float volume = 1, float speed = 1, float delay = 0, bool repeat = false);
std::shared_ptr<AudioClip> GetAudioClip(FXSound e);
void PlayPos(FXSound e, Vec3 pos, float volume = 1);
void PlayPos(FXSound e, const Node& obj, float volume = 1);
void PlayPos(FXSound e, const Component& obj, float volume = 1);

}  // namespace SoundManagerEntryExtension

// A component's own sound: with `use3D`, from where the component is.
void PlaySound(const Component& owner, FXSound sound, bool use3D = false);
void PlaySound(const Component& owner, FXSound sound, int volume, bool use3D);

}  // namespace Melvo
