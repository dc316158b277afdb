#pragma once

#include <vector>

#include "app/common_behaviour.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"

namespace Melvo::Mode::Zirize {

// The string down each lane, which lights up and shivers when it is plucked.
class LaneFlash : public CommonBehaviour {
 public:
  std::vector<Ref<SkeletonGraphic>> _noteLineAnimations;
  Color _noteLineDefalutColor;
  Color _noteLineHitColor;
  // The colour's return.
  float _noteLineHitColorDelayTime = 0;
  float _noteLineHitColorTweenTime = 0;
  EaseType _noteLineHitColorTweenType = EaseType::linear;

  void InitNoteLineEf();
  // A lane without a string is ignored.
  void NoteLineUpdate(int index);

 private:
  std::vector<Tween> _noteLineTween;
};

}  // namespace Melvo::Mode::Zirize
