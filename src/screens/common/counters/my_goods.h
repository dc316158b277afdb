#pragma once

#include "app/singleton.h"

namespace Melvo {

// The sound that the in-game scene's counters share: however many count, it plays once per its own length.
class MyGoods : public CommonBehaviour {
 public:
  float _goodSoundLength = 0.1f;

  // Plays the sound if the current scene has a MyGoods; only the in-game scene does.
  static void RequestCountSound();
  void PlayGoodsCountSound();
  // Ends once the start-up has succeeded, from when on there are goods to count.
  static Task SetGoodsInfo();

 private:
  void Awake() override { InstanceSlot<MyGoods>() = this; }
  void Start() override;

  bool _isgoodsCountAni = false;
};

// The scale of a counter's icon at `ratio` of a count by `step`: it swells once for each unit, up to a limit.
Vec3 CountPulse(float peakScale, std::int64_t step, float ratio);

}  // namespace Melvo
