#pragma once

#include "app/prelude.h"

namespace Melvo {

// A node's Euler angles in the world. The scene is flat, so they are the sum of its own and its parents'.
inline Vec3 WorldAngles(const Node* node) {
  return node ? node->transform.rotation + WorldAngles(node->Parent()) : Vec3(0);
}

inline void SetWorldAngles(Node& node, Vec3 degrees) {
  node.transform.rotation = degrees - WorldAngles(node.Parent());
}

}  // namespace Melvo
