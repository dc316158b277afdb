#pragma once

#include "app/prelude.h"
#include "engine/tween/tween.h"

// The motions that popups share.
namespace MelvoUtility::TweenAnimationUtility {

inline constexpr float CLOSE_BTN_DELAY_TIME = 1.0f;
inline constexpr float OPEN_POP_DURATION_TIME = 0.15f;
inline constexpr float CLOSE_POP_DURATION_TIME = 0.15f;
inline constexpr float POP_MAX_ALPHA_VALUE = 0.6f;

// Both run in real time, and do nothing at all without `uiGroup`. The backdrop `bg` may be null; `alpha` is
// its opacity while the popup is open, where 0 means POP_MAX_ALPHA_VALUE.

// Shows both: the panel grows and the backdrop darkens.
Tween OpenPopUpTween(Node* uiGroup, Image* bg, float alpha = 0, Action doneCallback = {},
                     float durationTime = OPEN_POP_DURATION_TIME, EaseType easeType = EaseType::linear);
// Hides the panel at once, and the backdrop when it has faded.
Tween ClosePopUpTween(Node* uiGroup, Image* bg, float alpha = 0, Action doneCallback = {},
                      float durationTime = CLOSE_POP_DURATION_TIME, EaseType easeType = EaseType::linear);

// One tick of a clock's hand: a turn, which is what the handle names, and then a shiver.
Tween ClockRotateTween(Node& rotateObject);

}  // namespace MelvoUtility::TweenAnimationUtility
