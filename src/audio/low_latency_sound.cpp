/*
 * Plays guitar samples on a small bank of tracks and records what each track is doing.
 * PlayLowLatencyAudio asks for a track, starts the clip on it and has SetLowLatencyTrack note the
 * start, which later decides which track is free or oldest. The player has to be created by
 * InitializeLowLatencySound before anything is played. Tracks are chosen by the isValid mark that
 * the track test sets.
 */
#include "audio/low_latency_sound.h"

#include <algorithm>

namespace Melvo {
namespace {

constexpr float kNearlySilent = 0.01f;

// Chops and taps only colour the rhythm; a ringing note matters more.
bool IsDroppable(FXSound sound) { return sound >= FXSound::F0 && sound <= FXSound::B0; }

}  // namespace

void LowLatencySound::InitializeLowLatencySound() {
  // The records hold raw track pointers, so they go before emplace destroys an earlier player.
  ClearLowLatencyTracks();
  _player.emplace(_androidMaxTrackCount);
}

void LowLatencySound::LoadLowLatencyAudio(FXSound sound, std::shared_ptr<AudioClip> ac) {
  // The first clip loaded for a sound stays; a later one is ignored until the first is removed.
  if (ac && FXSoundPath(sound)) _lowLatencyClips.try_emplace(sound, std::move(ac));
}

void LowLatencySound::PlayLowLatencyAudio(FXSound sound, float volume) {
  const int index = GetEmptyLowLatencyTrackIndex(sound);
  const auto loaded = _lowLatencyClips.find(sound);
  if (index == kDropSample || loaded == _lowLatencyClips.end()) return;

  const auto& clip = loaded->second;
  SetLowLatencyTrack(clip->Length(),
                     _player.value().Play(clip, {.track = index, .volume = volume * _masterVolume}), sound);
}

// Looks for an idle track first, then for one whose sample has run out, and only then cuts off a
// sounding one.
int LowLatencySound::GetEmptyLowLatencyTrackIndex(FXSound sound) {
  for (const LowLatencyTrackInfo& track : _lowLatencyTracks) {
    if (track.isValid && !track.isPlaying) return track.controller->Index();
  }
  // isPlaying stays set when a sample ends by itself, so the playback time is compared with the
  // clip's length.
  for (const LowLatencyTrackInfo& track : _lowLatencyTracks) {
    if (track.isValid && track.controller->PlaybackTime() >= track.length) return track.controller->Index();
  }
  if (IsDroppable(sound)) return kDropSample;

  const LowLatencyTrackInfo* oldest = nullptr;
  for (const LowLatencyTrackInfo& track : _lowLatencyTracks) {
    if (track.isValid && (!oldest || track.startTime <= oldest->startTime)) oldest = &track;
  }
  // Before the test has marked any track valid, the choice is left to the player.
  if (!oldest) return kAnyTrack;
  LowLatencyTrackStop(oldest->controller->Index());
  return oldest->controller->Index();
}

void LowLatencySound::InitPlayFlag() {
  for (LowLatencyTrackInfo& track : _lowLatencyTracks) {
    track.controller->Stop();
    track.isPlaying = false;
  }
}

Track* LowLatencySound::TakeOffPlaying(int index) {
  LowLatencyTrackInfo* track = GetLowLatencyTrackInfo(index);
  // The flag is read and cleared in one step, so a second call gets null and leaves the track
  // alone.
  return track && std::exchange(track->isPlaying, false) ? track->controller : nullptr;
}

void LowLatencySound::LowLatencyTrackStop(int index) {
  if (Track* controller = TakeOffPlaying(index)) controller->Stop();
}

// The sample runs on almost unheard, but the track counts as idle and can be handed out at once.
void LowLatencySound::SetLowLatencyTrackVolumeZero(int index) {
  if (Track* controller = TakeOffPlaying(index)) controller->SetVolume(kNearlySilent);
}

void LowLatencySound::SetLowLatencyTrack(float length, Track* controller, FXSound sound) {
  LowLatencyTrackInfo* track = controller ? GetLowLatencyTrackInfo(controller->Index()) : nullptr;
  // A track outside the bank plays without being recorded.
  if (!track) return;
  track->isPlaying = true;
  track->startTime = static_cast<float>(Runtime::Current().RealTimeSinceStart());
  track->length = length;
  track->soundType = sound;
}

void LowLatencySound::InitLowLatencyTrack(Track* controller) {
  if (controller) _lowLatencyTracks.push_back({controller});
}

// The pointer leads into the vector, so it holds only until a track is added or the bank is
// cleared.
LowLatencyTrackInfo* LowLatencySound::GetLowLatencyTrackInfo(int index) {
  const auto track = std::ranges::find(
      _lowLatencyTracks, index, [](const LowLatencyTrackInfo& info) { return info.controller->Index(); });
  return track == _lowLatencyTracks.end() ? nullptr : &*track;
}

int LowLatencySound::GetRealLowLatencyTrackMaxCount() const {
  return static_cast<int>(std::ranges::count(_lowLatencyTracks, true, &LowLatencyTrackInfo::isValid));
}

void LowLatencySound::ClearLowLatencyTracks() {
  // Stopping comes first, since clearing forgets the controllers.
  InitPlayFlag();
  _lowLatencyTracks.clear();
}

}  // namespace Melvo
