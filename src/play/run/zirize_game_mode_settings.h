#pragma once

#include "app/singleton.h"
#include "engine/tween/easing.h"

namespace Melvo::Mode::Zirize {

// The tuning of a run. Times are in seconds, and "tiles" are rows.
class ZirizeGameModeSettings : public CommonBehaviour {
 public:
  // The last one that woke.
  static ZirizeGameModeSettings* Instance() { return InstanceSlot<ZirizeGameModeSettings>(); }

  int MusicRestartOffsetTiles = 3;  // between two passes that follow each other without a stop
  int MusicEndOffsetTiles = 1;      // from the last note's end to the end of a pass
  float ReadyCountTime = 2;
  int EventChangeBpmTiles = 1;  // how long a tempo step takes
  // After a continue the tempo climbs back from this, in this time.
  int ContinueStartBpm = 100;
  float ContinueChangeBpmTime = 2;
  float ReverseTweenTime = 0.5f;  // the rewind of a continue
  EaseType ReverseTweenType = EaseType::easeOutQuad;
  int StartReverseTick = 720;       // the run-up to the next row: at the start, after a pause or a continue
  float EncorePlayTime = 2;         // an announcement, during which the clock stands
  float EncoreSpeedUpDelay = 0.5f;  // into it, the background and the tempo step up
  float InflectStepBpm = 230;       // from here on the tempo steps shrink

 private:
  void Awake() override { InstanceSlot<ZirizeGameModeSettings>() = this; }
};

}  // namespace Melvo::Mode::Zirize
