/*
 * Draws a skeleton as sprites and drives its animation from the frame clock. Awake registers a
 * callback that advances the state, while BuildMesh asks the state for its pose, places the bones
 * and adds a sprite for each visible one. The state exists exactly when there is data, so a check
 * of `state_` covers both.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/runtime.h"

namespace engine {

using enum BonePose::Channel;

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<SkeletonData> data, std::string_view loopingAnimation) {
  raycastTarget = false;
  SetData(std::move(data));
  // An unknown name leaves the track idle, and the skeleton in its rest pose.
  if (state_ && !loopingAnimation.empty()) state_->SetAnimation(0, loopingAnimation, true);
}

void SkeletonGraphic::SetData(std::shared_ptr<SkeletonData> data) {
  data_ = std::move(data);
  state_.reset();
  if (!data_) return;
  state_.emplace(data_);
  placed_.resize(data_->bones.size());
}

std::string_view SkeletonGraphic::CurrentAnimation() {
  const TrackEntry* entry = state_ ? state_->Current(0) : nullptr;
  return entry && entry->animation ? entry->animation->name : std::string_view();
}

void SkeletonGraphic::Awake() {
  Runtime::Current().On(Phase::Skeletons).Add(this, [this] {
    if (IsActiveAndEnabled()) Advance(realTime ? Time().UnscaledDelta() : Time().Delta());
  });
}

void SkeletonGraphic::Advance(float seconds) {
  // A negative time scale stops the animation, since the track clocks are not meant to run
  // backwards.
  if (state_) state_->Update(std::max(seconds * timeScale, 0.f));
}

void SkeletonGraphic::PlaceBones(std::span<const BonePose> pose) {
  // A parent must be placed before its children, which read its entry in `placed_` from this same
  // pass.
  for (const std::size_t index : data_->parentsFirst) {
    const BonePose& bone = pose[index];
    const Transform local{.position = {bone[kX], bone[kY], 0},
                          .scale = {bone[kScaleX], bone[kScaleY], 1},
                          .rotation = {0, 0, bone[kRotation]}};
    const auto parent = data_->bones[index].parent;
    const PlacedBone above = parent ? placed_[*parent] : PlacedBone{};
    // Alpha is passed down: a bone at 0.5 under a parent at 0.5 shows at 0.25. Colour is not.
    placed_[index] = {above.toGraphic * local.ToParent({}), above.alpha * Clamp01(bone[kAlpha])};
  }
}

void SkeletonGraphic::BuildMesh(Mesh& mesh, const MeshContext&) {
  if (!state_) return;
  const std::span<const BonePose> pose = state_->Pose();
  PlaceBones(pose);
  const Color tint = material ? color * material->color : color;
  // Goes by index, which is the drawing order, and not by parentsFirst.
  for (std::size_t index = 0; index < pose.size(); ++index) {
    const BonePose& slot = pose[index];
    // The check for kNoSprite has to come before the channel is used as an index below.
    if (slot[kSprite] == BonePose::kNoSprite || placed_[index].alpha <= 0) continue;
    const Sprite* sprite = data_->sprites[static_cast<std::size_t>(slot[kSprite])].get();
    if (!sprite) continue;
    const Bone& bone = data_->bones[index];
    const Color own{Clamp01(slot[kRed]), Clamp01(slot[kGreen]), Clamp01(slot[kBlue]), placed_[index].alpha};
    mesh.UseBlend(bone.additive ? BlendMode::Additive : BlendMode::Normal);
    mesh.AddSprite(*sprite, Rect::Around(bone.offset, bone.size.value_or(sprite->size)), own * tint,
                   placed_[index].toGraphic);
  }
}

}  // namespace engine
