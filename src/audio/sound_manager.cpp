/*
 * Plays effects and music, caches their clips and applies the volume options. Initialize creates
 * the sources and the pool and has to come first; LoadDefaultSound then opens the gate that
 * CanPlay checks. Effects go out as one-shots or on sources borrowed from the pool, with the
 * effect volume taken at the start. Music sources are kept in a list instead, so that each change
 * of the music volume or the fade reaches them while they play.
 */
#include "audio/sound_manager.h"

#include <algorithm>

#include "app/game_manager.h"
#include "content/resource_load.h"

namespace Melvo {
namespace {

constexpr int kPoolInitialCount = 5;
constexpr int kPoolExpandCount = 10;

}  // namespace

void SoundManager::Initialize() {
  InitializeLowLatencySound();

  _globalAudioObj = GameManager::Instance().GetNode().AddChild("GlobalAudio");
  _globalAudioSource = _globalAudioObj->Add<AudioSource>();
  _globalBGMAudioSource = _globalAudioObj->Add<AudioSource>();
  _globalInstrumentBGMAudioSource = _globalAudioObj->Add<AudioSource>();
  // Both start silent, because the music volume is 0 until the options are applied.
  FollowMusicVolume(*_globalBGMAudioSource);
  FollowMusicVolume(*_globalInstrumentBGMAudioSource);

  // The groups have to be known before the pool is set up, because CreatePooledSource sends each
  // new source to the first of them. Without a mixer the list stays empty and the source keeps its
  // own output.
  if (const auto mixer = ResourceLoad::Load<MixerLayout>(kAudioMixerPath)) {
    _mixerGroup = mixer->FindMatchingGroups("Master");
  }
  SetUpPool();
}

// A scene may give its source back while the game shuts down, when the source is already gone.
void SoundManager::SetUpPool() {
  _audio2DPool.InitializeCreateCount = kPoolInitialCount;
  _audio2DPool.ExpandCreateCount = kPoolExpandCount;
  _audio2DPool.OnTake = [this](const Ref<AudioSource>& source) {
    source->SetVolume(1);
    // The count goes up before the comparison, so the peak includes this loan.
    _maxSoundCount = std::max(_maxSoundCount, ++_currentSoundCount);
  };
  _audio2DPool.OnRelease = [this](const Ref<AudioSource>& source) {
    if (source) source->SetClip(nullptr);
    // A returned source must leave the music list, or the next change of the music volume would
    // overwrite the volume of whatever effect borrows it next.
    std::erase(_musicSources, source);
    --_currentSoundCount;
  };
  _audio2DPool.OnObjectDestroy = [this](const Ref<AudioSource>& source) {
    std::erase(_2dAudioList, source);
    if (source) source->Destroy();
  };
  _audio2DPool.SetOnCreate([this] { return CreatePooledSource(); });
}

Ref<AudioSource> SoundManager::CreatePooledSource() {
  auto& source = _globalAudioObj->Add<AudioSource>();
  if (!_mixerGroup.empty()) source.SetOutputGroup(_mixerGroup.front());
  // The list lets SoundMute reach sources that are out on loan.
  return _2dAudioList.emplace_back(source);
}

void SoundManager::LoadDefaultSound() {
  LoadFxSound(FXSound::Btn_Click);
  LoadFxSound(FXSound::MissNote);
  // Loads ids 509 to 530 as one run, so a new effect has to be numbered between MissNote_Out and
  // Max to be included. Guitar samples and TitleBGM are passed over.
  for (int id = static_cast<int>(FXSound::MissNote_Out); id < static_cast<int>(FXSound::Max); ++id) {
    LoadFxSound(FXSound{id});
  }
  // Set even if some clip was not found; such a sound is looked for again when it is played.
  _defaultSoundLoadComplete = true;
}

// Clips are cached by id alone, so a change of instrument reaches a loaded guitar sample only
// after its clip is dropped. A failed load is not cached.
void SoundManager::LoadFxSound(FXSound sound) {
  if (_clips.contains(sound)) return;
  const auto path = GetSoundPath(sound);
  if (!path) return;
  if (auto clip = ResourceLoad::Load<AudioClip>(SOUND_RESOUCE_PATH, *path)) _clips[sound] = std::move(clip);
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(FXSound sound) {
  LoadFxSound(sound);
  const auto cached = _clips.find(sound);
  return cached == _clips.end() ? nullptr : cached->second;
}

void SoundManager::Play(FXSound entry, float volume) {
  if (CanPlay(entry)) Play(GetAudioClip(entry), volume);
}

void SoundManager::Play(std::shared_ptr<AudioClip> clip, float volume) {
  if (_defaultSoundLoadComplete) _globalAudioSource->PlayOneShot(std::move(clip), _sfxVolume * volume);
}

void SoundManager::PlayPos(FXSound entry, Vec3 position, float volume) {
  if (CanPlay(entry)) PlayPos(GetAudioClip(entry), position, volume);
}

void SoundManager::PlayPos(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
  if (_defaultSoundLoadComplete) PlayClipAtPoint(std::move(clip), position, _sfxVolume * volume);
}

PooledAudio* SoundManager::TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
  return CanPlay(entry) ? TakePlay(GetAudioClip(entry), volume, speed, delay, repeat) : nullptr;
}

// Does not wait for the default sounds, which lets TakePlayMusic start a piece before they are
// loaded.
PooledAudio* SoundManager::TakePlay(std::shared_ptr<AudioClip> clip, float volume, float speed, float delay,
                                    bool repeat) {
  PooledAudio& taken = _audio2DPool.Take();
  AudioSource& source = *taken.Value();
  source.SetClip(std::move(clip));
  // Loop and pitch are set on each loan, because giving a source back resets neither.
  source.SetLoop(repeat);
  source.SetVolume(_sfxVolume * volume);
  source.SetPitch(speed);
  source.PlayDelayed(delay);
  return &taken;
}

PooledAudio* SoundManager::TakePlayMusic(FXSound entry) {
  if (entry == FXSound::None) return nullptr;
  // Starts at volume 0 and gets its real volume from FollowMusicVolume, so the effect volume never
  // touches music.
  PooledAudio* taken = TakePlay(GetAudioClip(entry), /*volume=*/0, /*speed=*/1, /*delay=*/0, /*repeat=*/true);
  FollowMusicVolume(*taken->Value());
  return taken;
}

void SoundManager::FollowMusicVolume(AudioSource& source) {
  // Drops sources that are gone, and an earlier entry for this one, so that a source is listed
  // only once.
  std::erase_if(_musicSources, [&](const Ref<AudioSource>& known) { return !known || known == &source; });
  _musicSources.emplace_back(source);
  // With a music volume of 0.8 and a fade of 0.5 the source gets 0.4.
  source.SetVolume(_bgmVolume * _musicFade);
}

// The source stays in the music list, so its next piece still follows the music volume.
void SoundManager::ClearAudioSource(AudioSource* audioSource) {
  if (!audioSource) return;
  audioSource->SetLoop(false);
  audioSource->Stop();
  audioSource->SetClip(nullptr);
}

void SoundManager::ClearBGMSound() {
  ClearAudioSource(_globalBGMAudioSource);
  ClearAudioSource(_globalInstrumentBGMAudioSource);
}

void SoundManager::FadeMusic(float level) {
  _musicFade = std::clamp(level, 0.0f, 1.0f);
  ApplyMusicVolume();
}

void SoundManager::StopMusic() {
  for (AudioSource* source : _musicSources) {
    if (source) source->Stop();
  }
  // The fade is reset only after the sources have stopped; the other way round, faded music would
  // jump back to full volume first.
  FadeMusic(1);
}

void SoundManager::ApplyMusicVolume() {
  for (AudioSource* source : _musicSources) {
    if (source) source->SetVolume(_bgmVolume * _musicFade);
  }
}

// The master value that these two are given only scales them: the master volume itself is set in
// ChangeMasterVolume alone, so that muting the effects or the music leaves the guitar as it is.
void SoundManager::ChangeBGMVolume(float masterValue, float value) {
  _bgmVolume = masterValue * value;
  ApplyMusicVolume();
}

// Only sounds started later use the new value; loans already playing keep theirs.
void SoundManager::ChangeSFXVolume(float masterValue, float value) { _sfxVolume = masterValue * value; }

// With 0.5 for music, 0.8 for effects and a master of 0.5, music gets 0.25, effects 0.4 and the
// guitar 0.5.
void SoundManager::ChangeMasterVolume(float bgmValue, float sfxValue, float value) {
  ChangeBGMVolume(value, bgmValue);
  _sfxVolume = sfxValue * value;
  SetLowLatencyMasterVolume(value);
}

// Volumes are left untouched, so unmuting has nothing to restore. The guitar's tracks and a
// scene's own sources are not reached.
void SoundManager::SoundMute(bool mute) {
  for (const auto& source : {_globalAudioSource, _globalBGMAudioSource, _globalInstrumentBGMAudioSource}) {
    if (source) source->SetMute(mute);
  }
  for (AudioSource* source : _2dAudioList) {
    if (source) source->SetMute(mute);
  }
}

}  // namespace Melvo
