/*
 * Sets up a rectangle that fills its parent, and builds the map from a node's space to its
 * parent's.
 */
#include "engine/core/transform.h"

namespace engine {

void Transform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  // Negative, as it is added to the anchors' distance: margins of 10 and 20 in a width of 100 give
  // -30, an extent of 70.
  size = -Vec2(left + right, bottom + top);
  MoveTo(Vec2(left, bottom) + size * pivot);
}

Affine Transform::ToParent(const Rect& parent) const {
  Affine result{{scale.x, 0}, {0, scale.y}, position + Vec3(AnchorIn(parent), 0), scale.z};
  if (rotation == Vec3(0)) return result;

  // Seen straight on, a tilt only shortens.
  const Vec2 tilt(std::cos(Radians(rotation.y)), std::cos(Radians(rotation.x)));
  const float cosine = std::cos(Radians(rotation.z));
  const float sine = std::sin(Radians(rotation.z));
  // The tilt applies after the turn, so it shortens along the parent's axes.
  result.xAxis = Vec2(cosine, sine) * tilt * scale.x;
  result.yAxis = Vec2(-sine, cosine) * tilt * scale.y;
  return result;
}

}  // namespace engine
