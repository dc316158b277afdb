/*
 * Copies another node's world position to a node, or its turn to a particle system, in every
 * frame.
 */
#include "fx/followers.h"

#include "engine/graphics/particle_system.h"
#include "fx/world_angles.h"

namespace Melvo {

void ObjectPositionTracker::Update() {
  if (!target) return;
  const Vec3 own = GetNode().WorldPosition();
  const Vec3 other = target->WorldPosition();
  // On a frozen axis the offset adds up: from 5 with an offset of 1 it goes to 6, then 7.
  GetNode().SetWorldPosition(
      Vec3(freezeX ? own.x : other.x, freezeY ? own.y : other.y, freezeZ ? own.z : other.z) + offSet);
}

void ParticleFollowRotate::Awake() {
  if (!_particleSystem) _particleSystem = GetNode().Get<ParticleSystem>();
  if (!_particleSystem || !_followObject) GetNode().SetActive(false);
}

void ParticleFollowRotate::Update() {
  // World angles are in degrees; the particles take radians of the opposite sign.
  if (_particleSystem && _followObject)
    _particleSystem->startRotation = -Radians(WorldAngles(_followObject).z);
}

}  // namespace Melvo
