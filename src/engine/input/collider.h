#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A touch area in its node's own space. While it is active and enabled, the hit tests below find it on its
// node's layer and at its node's depth.
class BoxCollider : public Component {
 public:
  Vec2 offset{0};
  Vec2 size{1};

  Rect LocalBox() const { return Rect::Around(offset, size); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// One bit for each layer.
using LayerMask = std::uint32_t;
LayerMask MaskOf(std::string_view layerName);

// The hit tests take world positions, answer null for no hit, and allocate nothing.

// Of the colliders over the point, the one with the lowest z.
BoxCollider* OverlapPoint(Vec2 point, LayerMask layers);
// The first collider met by a ray that runs the way every camera looks: towards greater z.
BoxCollider* Raycast(Vec3 origin, float length, LayerMask layers);

}  // namespace engine
