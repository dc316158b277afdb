#pragma once

#include <string_view>

#include "app/prelude.h"
#include "engine/skeleton/skeleton_graphic.h"

// How the game drives its skeletons. Every operation does nothing for a missing graphic or one without data,
// and everything plays on track 0, whatever `trackIndex` says.
namespace MelvoUtility::SkeletalAnimUtility {

inline constexpr float kDefaultBlendDuration = 0.25f;

// Replaces what plays, with its first pose in the next picture.
void SetAnimation(SkeletonGraphic* graphic, int trackIndex, std::string_view animationName, bool loop,
                  bool isBlend = false, float blendDuration = kDefaultBlendDuration);
// Plays it when the one before has ended.
void AddAnimation(SkeletonGraphic* graphic, int trackIndex, std::string_view animationName, bool loop,
                  bool isBlend = false, float blendDuration = kDefaultBlendDuration);
void StopAnimation(SkeletonGraphic* graphic);

void SetTimeScale(SkeletonGraphic* graphic, float timeScale);
void SetColor(SkeletonGraphic* graphic, Color color);
// The game has no materials of its own, so either choice gives the standard one.
void SetMaterial(SkeletonGraphic* graphic, bool isGrayMaterial);
void SetMix(SkeletonGraphic* graphic, std::string_view from, std::string_view to, float blendDuration);

// Puts a loop in step with all others that were synchronised.
void AnimationSync(SkeletonGraphic* graphic);
// Seconds at the graphic's time scale; 0 without such an animation.
float GetAnimationTime(const SkeletonGraphic* graphic, std::string_view animationName);

}  // namespace MelvoUtility::SkeletalAnimUtility
