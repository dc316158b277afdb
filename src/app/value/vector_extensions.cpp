/*
 * Holds the vector helpers that need more than one expression: snapping small components to zero,
 * moving a list, and making rotations.
 */
#include "app/value/vector_extensions.h"

#include <glm/gtc/quaternion.hpp>

namespace Melvo::VectorExtensions {
namespace {

// The sign does not matter, and a component exactly at the limit stays.
Vec3 ZeroBelow(Vec3 v, double limit) {
  const auto snap = [limit](float component) { return std::abs(component) < limit ? 0.0f : component; };
  return {snap(v.x), snap(v.y), snap(v.z)};
}

}  // namespace

Vec3 ZEROe3(Vec3 v) { return ZeroBelow(v, 1e-3); }

Vec3 ZEROe4(Vec3 v) { return ZeroBelow(v, 1e-4); }

Vec3 ZEROe5(Vec3 v) { return ZeroBelow(v, 1e-5); }

std::vector<Vec3> Add(std::span<const Vec3> vectors, Vec3 offset) {
  std::vector<Vec3> moved(vectors.begin(), vectors.end());
  for (Vec3& v : moved) v += offset;
  return moved;
}

glm::quat ToQuaternion(Vec3 forward) {
  // Negative because a positive turn about +x tips +z towards -y.
  const float pitch = -std::atan2(forward.y, std::hypot(forward.x, forward.z));
  const float yaw = std::atan2(forward.x, forward.z);
  // The right factor acts first: pitch, then yaw about the upright axis.
  return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

// The quaternion's constructor takes w first, while the argument holds it last.
glm::quat ToQuaternion(const glm::vec4& xyzw) { return {xyzw.w, xyzw.x, xyzw.y, xyzw.z}; }

}  // namespace Melvo::VectorExtensions
