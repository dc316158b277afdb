#pragma once

#include "data/bus/base_play_data.h"
#include "data/bus/bonus_box_info.h"
#include "data/bus/run_result.h"

namespace Melvo {

// The commands of a run.
class IngamePlayData : public BasePlayData {
 public:
  IngamePlayData() : BasePlayData(PlayData::Protocol::MAJOR::INGAME) {}

  // Only tells the subscribers.
  void InGameStart(int musicIndex);
  // Turns the run into experience, rewards and records, and delivers a RunResult. Refused for an unknown
  // song.
  PlayDataResult InGameResult(const RunReport& run);
  // Credits an opened group of boxes. Refused for null.
  PlayDataResult InGameBonusBoxOpen(const BonusBoxInfo* boxInfo);
  // Pays for a continue after `continueCount` were used. Refused when the player cannot pay or there is no
  // price.
  PlayDataResult InGameGoldContinue(int continueCount);
  // These two cost nothing, and so change nothing.
  void InGameFreeContinue() {}
  void InGameAdContinue() {}
};

}  // namespace Melvo
