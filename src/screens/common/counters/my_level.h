#pragma once

#include "app/common_behaviour.h"
#include "data/rules/player_level_utility.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Melvo {

// The level and its experience gauge: the player's when it starts, and afterwards what it is told.
class MyLevel : public CommonBehaviour {
 public:
  Link<Text> _lvTxt;
  Link<Image> _gaugeImg;
  Link<Node> _scaleGroup;  // pulses during a count
  float _countAnimationScaleValue = 1.1f;
  float _countAnimationTime = 0.3f;

  void SetLvUI(int Lv, int exp);
  void AddExp(int addExp, bool isAnimation);

  // Full when there is nothing to reach.
  static void GaugeUpdate(Image* gaugeImage, int curCount, int maxCount);
  static float GetGaugeRate(int curCount, int maxCount);

 private:
  // How far a running count has come within the level shown.
  struct Count {
    int preExp = 0;
    int preMaxExp = 0;
    int addExpCount = 0;
  };

  void Start() override;
  void AddExpGaugeAnimation(PlayerLevelUtility::LevelAndExp last, int addExp);
  void StepCount(int lastLevel, float ratio);

  int _level = 0;
  int _exp = 0;
  Count count_;
  Tween _gaugeTween;
};

}  // namespace Melvo
