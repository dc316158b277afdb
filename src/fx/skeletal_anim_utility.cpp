/*
 * Drives a skeleton graphic's playback, look and blend times through free functions that keep no
 * state. Those that play, stop or synchronise go through StateOf(), which turns a null graphic and
 * one without a state into the same null, so one test covers both.
 */
#include "fx/skeletal_anim_utility.h"

namespace MelvoUtility::SkeletalAnimUtility {
namespace {

constexpr std::size_t kTrack = 0;

AnimationState* StateOf(SkeletonGraphic* graphic) { return graphic ? graphic->State() : nullptr; }

void SetBlend(TrackEntry* entry, bool isBlend, float blendDuration) {
  // Written in either case, so an entry does not keep a mix time it came with, such as one from
  // SetMix(); without a blend the change is immediate.
  if (entry) entry->mixDuration = isBlend ? blendDuration : 0;
}

}  // namespace

void SetAnimation(SkeletonGraphic* graphic, int, std::string_view animationName, bool loop, bool isBlend,
                  float blendDuration) {
  if (auto* state = StateOf(graphic))
    SetBlend(state->SetAnimation(kTrack, animationName, loop), isBlend, blendDuration);
}

void AddAnimation(SkeletonGraphic* graphic, int, std::string_view animationName, bool loop, bool isBlend,
                  float blendDuration) {
  if (auto* state = StateOf(graphic))
    SetBlend(state->AddAnimation(kTrack, animationName, loop, 0), isBlend, blendDuration);
}

void StopAnimation(SkeletonGraphic* graphic) {
  // The 0 is the mix time, so the pose is dropped at once and not faded out.
  if (auto* state = StateOf(graphic)) state->SetEmptyAnimation(kTrack, 0);
}

void SetTimeScale(SkeletonGraphic* graphic, float timeScale) {
  if (graphic) graphic->timeScale = timeScale;
}

void SetColor(SkeletonGraphic* graphic, Color color) {
  if (graphic) graphic->color = color;
}

void SetMaterial(SkeletonGraphic* graphic, bool) {
  if (graphic) graphic->material = nullptr;
}

void SetMix(SkeletonGraphic* graphic, std::string_view from, std::string_view to, float blendDuration) {
  if (graphic && graphic->Data()) graphic->Data()->SetMix(from, to, blendDuration);
}

void AnimationSync(SkeletonGraphic* graphic) {
  auto* state = StateOf(graphic);
  // The shared clock becomes the position: loops of equal length and speed, synchronised at 7 and
  // at 7.5 seconds, both stand at 7.5 by then.
  if (auto* entry = state ? state->Current(kTrack) : nullptr) entry->trackTime = Time().Now();
}

float GetAnimationTime(const SkeletonGraphic* graphic, std::string_view animationName) {
  const auto* animation =
      graphic && graphic->Data() ? graphic->Data()->FindAnimation(animationName) : nullptr;
  // An animation of 2 seconds at a time scale of 2 takes 1 second.
  return animation ? animation->duration / graphic->timeScale : 0;
}

}  // namespace MelvoUtility::SkeletalAnimUtility
