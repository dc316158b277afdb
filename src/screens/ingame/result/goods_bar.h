#pragma once

#include "engine/ui/canvas_group.h"
#include "screens/common/counters/currency_counters.h"
#include "screens/common/counters/my_level.h"

namespace Melvo {

// The level gauge and the gold counter along the top of a reward screen, and the gains that fly into them.
class GoodsBar : public CommonBehaviour {
 public:
  // A plus sign and an amount. It starts at its parent's centre.
  struct GainLabel {
    Link<CanvasGroup> moveObject;
    Link<Text> text;
  };

  Link<MyLevel> _myLevel;
  Link<MyGold> _myGold;
  GainLabel _getExp;
  GainLabel _getGold;
  float _goodsEndPosY = 53;
  float _goodsAlphaTime = 0.5f;  // of a label's fade-in, and of its flight
  float _goodsAlphaEndWaitTime = 0.1f;
  float _goodsCountWaitTime = 0.5f;

  // Shows each gain above 0, flies it into its counter and counts it up. It takes as long without any.
  Task GetPointAnimation(int getExp, int getGold);

 private:
  void FadeIn(const GainLabel& label, int amount);
  void Fly(const GainLabel& label);
};

// At the top edge of `parent`.
GoodsBar& BuildGoodsBar(Node& parent);

}  // namespace Melvo
