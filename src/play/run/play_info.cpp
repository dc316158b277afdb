/*
 * Works out the stars, crowns and target tempo that each step of a run brings. A tempo step has no
 * effect until SetMusicInfo has found a song, and once the listed tempos run out, each target
 * builds on the one before.
 */
#include "play/run/play_info.h"

#include "data/rules/music_info_utility.h"
#include "play/run/zirize_game_mode_settings.h"

namespace Melvo {

void PlayInfo::SetMusicInfo(int musicIndex) {
  const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
  if (!song) return;
  _musicInfo = song;
  _startBpm = _targetBpm = song->StartBpm();
}

void PlayInfo::NextStepEventPoint(int addPoint) {
  const int total = _run.star + _run.crown + addPoint;
  // Stars fill up before crowns: with three stars, one more point makes a total of 4, kept as 3
  // stars and 1 crown.
  _run.star = std::clamp(total, 0, kMaxPoints);
  _run.crown = std::clamp(total - kMaxPoints, 0, kMaxPoints);
  if (_run.crown > 0) {
    _playScoreUI->SetPoint(IPlayScoreUI::PointType::Crown, _run.crown, true);
  } else {
    _playScoreUI->SetPoint(IPlayScoreUI::PointType::Star, _run.star, true);
  }
}

void PlayInfo::NextStepEventSpeedUp() {
  constexpr float kMaxBpm = 1000;
  if (!_musicInfo) return;
  const int step = ++_run.bpmChangeStep;
  const bool listed = step >= 0 && step < std::ssize(_musicInfo->BpmStep);
  const float base = listed ? _musicInfo->BpmStep[step] : _targetBpm;
  float add = listed ? 0 : _musicInfo->AddBpm;
  if (base + add >= Mode::Zirize::ZirizeGameModeSettings::Instance()->InflectStepBpm) {
    // The divisor grows with every such step: an AddBpm of 10 gives 10, then 5, then 4, and never
    // less than 1.
    add = std::max(std::ceil(_musicInfo->AddBpm / ++_run.inflectStepBpmChange), 1.0f);
  }
  _targetBpm = std::min(base + add, kMaxBpm);
}

}  // namespace Melvo
