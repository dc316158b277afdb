// The track test: it plays a silent clip on every track, and keeps those that get furthest.
#include <algorithm>

#include "app/common_utility.h"
#include "app/seams.h"
#include "audio/low_latency_sound.h"
#include "content/resource_load.h"

namespace Melvo {
namespace {

// The demand goes down by one after every few failed trials, and from the lowest back to the highest.
constexpr int _MaxStandardTrackCount = 6;
constexpr int _MinStandardTrackCount = 4;
constexpr int kTrialsPerDemand = 3;
constexpr int kRounds = 3;
constexpr int kTrialLimit =
    (_MaxStandardTrackCount - _MinStandardTrackCount + 1) * kTrialsPerDemand * kRounds;

constexpr int kWarmUpPlays = 2 * LowLatencySound::_androidMaxTrackCount;
constexpr float kInaudible = 0.0001f;
constexpr float kTrialSeconds = 0.5f;

// A good track has to play for more than the trial's time, and the mixer's clock moves in whole blocks.
// Without a little longer to listen, a perfect track would pass or fail by chance.
constexpr float kListeningMargin = 0.03f;

}  // namespace

void LowLatencySound::StartAnalyzeAudioTrack() {
  _bCompleteLowLatencyAnalyze = false;
  _standardMaxTrackCount = _MaxStandardTrackCount;
  _roopCount = 0;
  CommonUtility::StopTaskAndReset(_analyzeRoutine);
  _analyzeRoutine = CommonUtility::StartTask(AnalyzeAudioTrack());
}

Task LowLatencySound::AnalyzeAudioTrack() {
  BeginAnalysis();
  for (int i = 0; i < kWarmUpPlays; ++i) {
    PlayTestClip();
    co_await NextFrame();
  }

  for (int trial = 1;; ++trial) {
    ClearLowLatencyTracks();
    for (int i = 0; i < _androidMaxTrackCount; ++i) RecordTrack(PlayTestClip());
    co_await Seconds(kTrialSeconds + kListeningMargin);
    AnalyzeMessage("PROGRESS_AUDIO_ANALYZE");

    const bool passed = JudgeTrial();
    ReportProgress(std::min(1.0f, static_cast<float>(trial) / kTrialLimit));
    if (passed) break;
    if (trial >= kTrialLimit && !OnAnalyzeFailed.IsEmpty()) {
      OnAnalyzeFailed();
      co_return;
    }
  }
  CompleteAnalysis();
}

Task LowLatencySound::AnalyzeAudioTrackForiOS() {
  BeginAnalysis();
  ClearLowLatencyTracks();
  for (int i = 0; i < _androidMaxTrackCount; ++i) {
    RecordTrack(PlayTestClip());
    co_await NextFrame();
  }
  AnalyzeMessage("PROGRESS_AUDIO_ANALYZE");
  co_await Seconds(kTrialSeconds);

  for (LowLatencyTrackInfo& track : _lowLatencyTracks) track.isValid = true;
  CompleteAnalysis();
}

void LowLatencySound::AnalyzeMessage(const std::string& msg, bool languageKey) {
  OnAnalyzeMessage(languageKey ? Localise(msg) : msg);
}

void LowLatencySound::BeginAnalysis() {
  OnAnalyzeStart();
  AnalyzeMessage("START_AUDIO_ANALYZE");
  _lowLatencyTestClip = ResourceLoad::Load<AudioClip>(kSilentTestClipPath);
}

Track* LowLatencySound::PlayTestClip() {
  return _player.value().Play(_lowLatencyTestClip, {.volume = kInaudible});
}

void LowLatencySound::RecordTrack(Track* controller) {
  if (controller && !GetLowLatencyTrackInfo(controller->Index())) InitLowLatencyTrack(controller);
}

// Marks the good tracks, and answers whether they are enough.
bool LowLatencySound::JudgeTrial() {
  float furthest = 0;
  for (const LowLatencyTrackInfo& track : _lowLatencyTracks) {
    track.controller->Pause();
    furthest = std::max(furthest, track.controller->PlaybackTime());
  }
  for (LowLatencyTrackInfo& track : _lowLatencyTracks) {
    track.isValid = furthest > kTrialSeconds && track.controller->PlaybackTime() >= furthest;
  }
  if (GetRealLowLatencyTrackMaxCount() >= _standardMaxTrackCount) return true;

  if (++_roopCount == kTrialsPerDemand) {
    _roopCount = 0;
    if (--_standardMaxTrackCount < _MinStandardTrackCount) _standardMaxTrackCount = _MaxStandardTrackCount;
  }
  return false;
}

void LowLatencySound::ReportProgress(float fraction) { OnAnalyzeProgress(1, 1, fraction, {}); }

void LowLatencySound::CompleteAnalysis() {
  InitPlayFlag();
  ReportProgress(1);
  _lowLatencyTestClip.reset();
  _bCompleteLowLatencyAnalyze = true;
  AnalyzeMessage("COMPLETE_AUDIO_ANALYZE");
}

}  // namespace Melvo
