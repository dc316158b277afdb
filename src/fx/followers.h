#pragma once

#include "app/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Melvo {

// Keeps its node on another's world position.
class ObjectPositionTracker : public Component {
 public:
  Ref<Node> target;
  // A frozen axis keeps the node's own coordinate.
  bool freezeX = false;
  bool freezeY = false;
  bool freezeZ = false;
  Vec3 offSet{0};  // added in every frame, on a frozen axis too

 private:
  void Update() override;
};

// Starts new particles turned as another node is. With nothing to turn or to follow, it deactivates its node.
class ParticleFollowRotate : public Component {
 public:
  Ref<ParticleSystem> _particleSystem;  // unset: the one on this node
  Ref<Node> _followObject;

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace Melvo
