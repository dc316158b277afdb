#pragma once

#include <map>

#include "app/common_behaviour.h"
#include "app/object_pool.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/touch.h"

namespace Melvo {

// Sparks that follow each finger, and a ripple where it is lifted, whether or not it hit anything.
class TouchEffect : public CommonBehaviour {
 public:
  // Each template makes a particle system. The parents lie at the world's origin.
  Template _particleTemplate;
  Link<Node> _particleParent;
  Template _touchEndEffectTemplate;
  Link<Node> _touchEndEffectParent;

  void TouchEvent(int index, TouchPhase touchPhase, Vec2 pos);
  // Starts the fingers' sparks afresh with each new bar.
  void UpdateBeat(float beat);

 private:
  using Pool = ObjectPool<Ref<ParticleSystem>>;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ParticleEffect(int index, TouchPhase touchPhase, Vec2 pos);
  void TouchEndEffect(TouchPhase touchPhase, Vec2 pos);

  Pool _touchParticle;
  Pool _touchEndEffect;
  std::map<int, Pool::Wrapper*> _particlewrapper;  // a finger keeps its sparks for good
  float _prevBeat = 0;
};

}  // namespace Melvo
