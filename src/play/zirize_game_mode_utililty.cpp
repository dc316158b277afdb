/*
 * Names a song's content files and plays its preview on the global music source. Starting and
 * stopping share one counter of stops, by which a clip that loads late can tell that it is no
 * longer wanted.
 */
#include "play/zirize_game_mode_utililty.h"

#include "audio/sound_manager.h"
#include "content/resource_load.h"
#include "data/rules/music_info_utility.h"

namespace Melvo::Mode::Zirize::ZirizeGameModeUtililty {
namespace {

// A clip arrives frames after it was asked for, and plays only if no stop has come between.
struct Previews {
  int stops = 0;
};

}  // namespace

std::string ChartPath(const MusicInfoCSVData& song) {
  return fmt::format("{}/{}.bytes", MODE_MIDI_RESOURCE_PATH, song.MusicFileName);
}

std::string PreviewBundle(const MusicInfoCSVData& song) {
  return fmt::format("{}/{}", MEDIA_RESOUCE_PATH, song.PrevMusicBundleName);
}

std::string PreviewPath(const MusicInfoCSVData& song) {
  return fmt::format("{}/{}_prev.ogg", PreviewBundle(song), song.MusicFileName);
}

void PlayPrevMusic(int musicIndex, bool isLoop, Callback<void(float)> callback) {
  // This runs before the lookup, so an unknown song silences the current preview as well.
  StopPrevMusic();
  const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song) return;

  // The count is taken after the stop above. If this request holds 5 and a second one raises the
  // count to 6, the first clip is dropped on arrival, without a callback.
  const auto play = [isLoop, callback, stops = Service<Previews>().stops](std::shared_ptr<AudioClip> clip) {
    if (stops != Service<Previews>().stops) return;
    AudioSource* source = SoundManager::Instance().GlobalBGM();
    if (clip && source) {
      source->SetClip(clip);
      source->SetLoop(isLoop);
      source->Play();
    }
    // The length is passed on even when there is no source to play the clip.
    callback(clip ? clip->Length() : 0);
  };
  ResourceLoad::LoadAsync<AudioClip>(PreviewBundle(*song), PreviewPath(*song), play);
}

void StopPrevMusic() {
  // Counted before the early return, because a preview may still be loading while no clip is set.
  ++Service<Previews>().stops;
  AudioSource* source = SoundManager::Instance().GlobalBGM();
  if (!source || !source->Clip()) return;
  source->Stop();
  source->SetClip(nullptr);
}

void ClearPrecvMusicBundle() {
  for (const MusicInfoCSVData& song : MusicInfoUtility::MusicInfoTableData()) {
    ResourceLoad::ClearBundle(PreviewBundle(song));
  }
}

}  // namespace Melvo::Mode::Zirize::ZirizeGameModeUtililty
