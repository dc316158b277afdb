/*
 * Plucks a lane's string: it takes the hit colour at once and tweens back. InitNoteLineEf must run
 * after the strings are set, as until then every index is ignored.
 */
#include "play/field/lane_flash.h"

#include "fx/skeletal_anim_utility.h"

namespace Melvo::Mode::Zirize {

void LaneFlash::InitNoteLineEf() {
  for (const auto& string : _noteLineAnimations) string->color = _noteLineDefalutColor;
  _noteLineTween.resize(_noteLineAnimations.size());
}

void LaneFlash::NoteLineUpdate(int index) {
  if (index < 0 || index >= std::ssize(_noteLineTween)) return;
  SkeletonGraphic& string = *_noteLineAnimations[index];
  // A tween left from the last pluck would go on tinting the string over the new hit colour.
  _noteLineTween[index].Clear();
  string.color = _noteLineHitColor;
  SkeletalAnimUtility::SetAnimation(&string, 0, "play", false);
  _noteLineTween[index] = tween::Tint(string.GetNode(), _noteLineDefalutColor, _noteLineHitColorTweenTime)
                              .Delay(_noteLineHitColorDelayTime)
                              .Ease(_noteLineHitColorTweenType);
}

}  // namespace Melvo::Mode::Zirize
