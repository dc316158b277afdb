#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/graphic.h"

namespace engine {

// A skeleton on a canvas, around its node's pivot, tinted by `color`. It moves only while it is enabled.
//
//   node.Add<SkeletonGraphic>(LoadSkeleton("skeletons/stars"), "idle");
class SkeletonGraphic : public Graphic {
 public:
  float timeScale = 1;
  bool realTime = false;               // whether it ignores the game's time scale
  std::shared_ptr<Material> material;  // none: the standard one

  explicit SkeletonGraphic(std::shared_ptr<SkeletonData> data = nullptr,
                           std::string_view loopingAnimation = {});

  // Starts afresh, in the rest pose of `data`.
  void SetData(std::shared_ptr<SkeletonData> data);
  SkeletonData* Data() const { return data_.get(); }
  // Null without data.
  AnimationState* State() { return state_ ? &*state_ : nullptr; }
  // The name of what track 0 plays; empty when that is nothing.
  std::string_view CurrentAnimation();

  // Lets time pass, by its own time scale. Whatever is set shows in the next picture even without this.
  void Advance(float seconds);

  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 protected:
  void Awake() override;

 private:
  struct PlacedBone {
    Affine toGraphic;
    float alpha = 1;
  };

  void PlaceBones(std::span<const BonePose> pose);

  std::shared_ptr<SkeletonData> data_;
  std::optional<AnimationState> state_;
  std::vector<PlacedBone> placed_;
};

}  // namespace engine
