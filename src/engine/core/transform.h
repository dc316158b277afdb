#pragma once

#include "engine/core/math.h"

namespace engine {

// Where a node lies in its parent; y points up. Every node is a rectangle, by default one of no size, and
// under a parent of no size `position` is simply the local position. Write the fields freely.
struct Transform {
  Vec3 position{0};  // of the pivot, from the anchors
  Vec3 scale{1};
  Vec3 rotation{0};  // degrees; z turns anticlockwise, x and y tilt out of the plane
  Vec2 size{0};      // beyond the distance between the anchors
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};

  // Moves in the plane and keeps the depth.
  void MoveTo(Vec2 point) { position = {point, position.z}; }
  void AnchorAt(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  // Fills the parent, but for these margins.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  Rect RectIn(const Rect& parent) const {
    const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
    return {-extent * pivot, extent * (Vec2(1) - pivot)};
  }
  Vec2 AnchorIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }
  Affine ToParent(const Rect& parent) const;
};

}  // namespace engine
