/*
 * Short forms of the sound manager's calls. The component form of PlayPos passes its node to the
 * node form, which passes a world position to the manager.
 */
#include "audio/sound_manager.h"

namespace Melvo {
namespace SoundManagerEntryExtension {

void Play(FXSound e, float volume) { SoundManager::Instance().Play(e, volume); }

PooledAudio* TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
  // None is answered with null before a clip is looked up, so a caller must test the result.
  if (entry == FXSound::None) return nullptr;
  return SoundManager::Instance().TakePlay(GetAudioClip(entry), volume, speed, delay, repeat);
}

std::shared_ptr<AudioClip> GetAudioClip(FXSound e) { return SoundManager::Instance().GetAudioClip(e); }

void PlayPos(FXSound e, Vec3 pos, float volume) { SoundManager::Instance().PlayPos(e, pos, volume); }
void PlayPos(FXSound e, const Node& obj, float volume) { PlayPos(e, obj.WorldPosition(), volume); }
void PlayPos(FXSound e, const Component& obj, float volume) { PlayPos(e, obj.GetNode(), volume); }

}  // namespace SoundManagerEntryExtension

// Four arguments pick the overload below, with a volume of 1.
void PlaySound(const Component& owner, FXSound sound, bool use3D) { PlaySound(owner, sound, 1, use3D); }

void PlaySound(const Component& owner, FXSound sound, int volume, bool use3D) {
  // The owner only matters for its position, so without use3D it plays no part.
  if (use3D) {
    SoundManagerEntryExtension::PlayPos(sound, owner, static_cast<float>(volume));
  } else {
    SoundManagerEntryExtension::Play(sound, static_cast<float>(volume));
  }
}

}  // namespace Melvo
