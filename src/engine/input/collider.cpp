/*
 * Keeps a list of the enabled box colliders and finds the one of lowest z that contains a point.
 * Point and ray queries share one search and differ only in the range of z.
 */
#include "engine/input/collider.h"

#include <limits>

#include "engine/core/node.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct EnabledColliders {
  std::vector<BoxCollider*> all;
};

BoxCollider* NearestBetween(Vec2 point, float nearZ, float farZ, LayerMask layers) {
  BoxCollider* nearest = nullptr;
  for (BoxCollider* collider : Service<EnabledColliders>().all) {
    const Node& node = collider->GetNode();
    if (!(layers >> node.layer & 1)) continue;
    const Affine toWorld = node.LocalToWorld();
    const float z = toWorld.origin.z;
    // farZ shrinks to the z of each hit, so later colliders must be nearer; at equal z the one
    // enabled first wins.
    if (z < nearZ || z > farZ || (nearest && z == farZ)) continue;
    // A box whose axes are parallel or zero covers no area, and its transform has no inverse.
    const bool flattened = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
    if (flattened || !collider->LocalBox().Contains(toWorld.Inverse()(point))) continue;
    nearest = collider;
    farZ = z;
  }
  return nearest;
}

}  // namespace

void BoxCollider::OnEnable() { Service<EnabledColliders>().all.push_back(this); }
void BoxCollider::OnDisable() { std::erase(Service<EnabledColliders>().all, this); }

LayerMask MaskOf(std::string_view layerName) { return LayerMask{1} << LayerIndex(layerName); }

BoxCollider* OverlapPoint(Vec2 point, LayerMask layers) {
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  return NearestBetween(point, -kEndless, kEndless, layers);
}

BoxCollider* Raycast(Vec3 origin, float length, LayerMask layers) {
  // The ray runs towards greater z, both ends included: from -10 with length 100 it covers -10 to
  // 90.
  return NearestBetween(Vec2(origin), origin.z, origin.z + length, layers);
}

}  // namespace engine
