#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "audio/fx_sound.h"
#include "engine/audio/track_player.h"

namespace Melvo {

// What the bank knows of one track.
struct LowLatencyTrackInfo {
  Track* controller;
  bool isPlaying = false;  // started and not stopped since, though its sample may have run out
  bool isValid = false;    // the track test found that it keeps time
  float startTime = 0;     // real seconds since the game started
  float length = 0;
  FXSound soundType = FXSound::None;
};

// The half of the sound manager that plays the guitar: a bank of low-latency tracks, and the test at start-up
// that finds out which of them can be used. Of the volume options only the master applies to these tracks.
class LowLatencySound {
 public:
  static constexpr int _androidMaxTrackCount = 14;
  // The answer of GetEmptyLowLatencyTrackIndex for a sample that is not worth cutting another.
  static constexpr int kDropSample = -100;

  using ProgressCallback = Event<int, int, float, const std::string&>;  // count, total, fraction, file name

  void InitializeLowLatencySound();
  bool NotRealDevice() const { return false; }

  // A song's samples.
  void LoadLowLatencyAudio(FXSound sound, std::shared_ptr<AudioClip> ac);
  void RemoveLowLatencyAudio(FXSound sound) { _lowLatencyClips.erase(sound); }
  void UnloadLowLatencyAudio() { _lowLatencyClips.clear(); }
  // At `volume` times the master volume of that moment. Allocates nothing.
  void PlayLowLatencyAudio(FXSound sound, float volume);
  // Samples that are already playing keep their volume.
  void SetLowLatencyMasterVolume(float master) { _masterVolume = master; }

  // The bank.
  // A free track, or else the oldest, which it stops. kAnyTrack when none is valid; or kDropSample.
  int GetEmptyLowLatencyTrackIndex(FXSound sound);
  // Stops every track.
  void InitPlayFlag();
  void LowLatencyTrackStop(int index);
  void SetLowLatencyTrackVolumeZero(int index);
  void SetLowLatencyTrack(float length, Track* controller, FXSound sound);
  void InitLowLatencyTrack(Track* controller);
  LowLatencyTrackInfo* GetLowLatencyTrackInfo(int index);
  int GetRealLowLatencyTrackMaxCount() const;
  void ClearLowLatencyTracks();

  // The track test. It gives up only if someone listens to OnAnalyzeFailed.
  void StartAnalyzeAudioTrack();
  bool CompleteLowLatencyAnalyze() const { return _bCompleteLowLatencyAnalyze; }
  // How many good tracks the present trial demands.
  int StandardMaxTrackCount() const { return _standardMaxTrackCount; }
  Task AnalyzeAudioTrack();
  // Takes every track for good, without measuring.
  Task AnalyzeAudioTrackForiOS();
  void AnalyzeMessage(const std::string& msg, bool languageKey = true);

  Event<> OnAnalyzeStart;
  ProgressCallback OnAnalyzeProgress;
  Event<const std::string&> OnAnalyzeMessage;
  Event<> OnAnalyzeFailed;
  Event<> OnAnalyzeCompleted;  // success is read from CompleteLowLatencyAnalyze; the test does not raise this

 private:
  // Marks the track idle. Null if it was not playing.
  Track* TakeOffPlaying(int index);

  void BeginAnalysis();
  Track* PlayTestClip();
  void RecordTrack(Track* controller);
  bool JudgeTrial();
  void ReportProgress(float fraction);
  void CompleteAnalysis();

  std::optional<TrackPlayer> _player;
  std::map<FXSound, std::shared_ptr<AudioClip>> _lowLatencyClips;
  std::vector<LowLatencyTrackInfo> _lowLatencyTracks;

  TaskHandle _analyzeRoutine;
  std::shared_ptr<AudioClip> _lowLatencyTestClip;
  int _standardMaxTrackCount = 0;
  int _roopCount = 0;
  bool _bCompleteLowLatencyAnalyze = false;
  float _masterVolume = 1;  // until the options are read
};

}  // namespace Melvo
