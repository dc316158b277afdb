/*
 * Draws the touch effects from the router's touch callback, which Start adds and OnDestroy
 * removes. Each finger index takes one spark system from its pool at its first touch and keeps it
 * in _particlewrapper until OnDestroy, while each lift borrows a ripple for a short time.
 * UpdateBeat restarts the sparks that are showing.
 */
#include "play/input/touch_effect.h"

#include "app/game_manager.h"
#include "engine/tween/tween.h"
#include "play/input/game_mode_input_manager.h"
#include "play/node_pool.h"

namespace Melvo {
namespace {

constexpr int kInitialEffects = 2;
constexpr float kEndEffectSeconds = 0.5f;

}  // namespace

void TouchEffect::Awake() {
  FillNodePool(_touchParticle, *_particleParent, _particleTemplate, kInitialEffects, 1);
  _touchParticle.OnTake = {};  // the finger decides when its sparks show
  FillNodePool(_touchEndEffect, *_touchEndEffectParent, _touchEndEffectTemplate, kInitialEffects, 1);
}

void TouchEffect::Start() {
  if (auto* router = GameModeInputManager::Instance()) {
    router->AddTouchCallback({this, &TouchEffect::TouchEvent});
  }
}

void TouchEffect::OnDestroy() {
  if (auto* router = GameModeInputManager::Instance()) router->RemoveTouchCallback(*this);
  for (const auto& [finger, sparks] : std::exchange(_particlewrapper, {})) sparks->Release();
}

void TouchEffect::TouchEvent(int index, TouchPhase touchPhase, Vec2 pos) {
  ParticleEffect(index, touchPhase, pos);
  TouchEndEffect(touchPhase, pos);
}

void TouchEffect::ParticleEffect(int index, TouchPhase touchPhase, Vec2 pos) {
  Pool::Wrapper*& wrapper = _particlewrapper[index];
  // The lookup has just inserted a null for a new finger. The wrapper is a reference into the map,
  // so this assignment fills that entry.
  if (!wrapper) wrapper = &_touchParticle.Take();
  ParticleSystem& sparks = *wrapper->Value();
  Node& node = sparks.GetNode();

  switch (touchPhase) {
    case TouchPhase::Began:
      // A touch that begins during a pause stays without sparks to its end, because the later
      // phases move the node but do not activate it.
      if (GameManager::Instance().IsPause()) return;
      node.transform.MoveTo(pos);
      node.SetActive(true);
      return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: node.transform.MoveTo(pos); return;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      node.SetActive(false);
      sparks.Stop();
      return;
  }
}

void TouchEffect::TouchEndEffect(TouchPhase touchPhase, Vec2 pos) {
  if (touchPhase != TouchPhase::Ended && touchPhase != TouchPhase::Cancelled) return;
  Pool::Wrapper& ripple = _touchEndEffect.Take();
  ripple.Value()->GetNode().transform.MoveTo(pos);
  tween::DelayedCall(*this, kEndEffectSeconds, [&ripple] { ripple.Release(); }).RealTime();
}

void TouchEffect::UpdateBeat(float beat) {
  // The beat falls only when a new bar begins: from 3.9 to 0.1 goes on, from 0.1 to 0.2 returns.
  // The exchange stores the new beat in both cases.
  if (beat >= std::exchange(_prevBeat, beat)) return;
  for (const auto& [finger, sparks] : _particlewrapper) {
    if (sparks->Value()->GetNode().IsActiveSelf()) sparks->Value()->Play();
  }
}

}  // namespace Melvo
