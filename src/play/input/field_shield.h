#pragma once

#include "app/prelude.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/pointer_event.h"

namespace Melvo::Mode::Zirize {

class ZirizeGameMode;

// What a collider covers in the world, where the hit tests look for it; its node is not turned.
Rect WorldBox(const BoxCollider& collider);

// Keeps the bare field from the touches on a control that lies on it, such as the pause button. Each touch
// goes to what the player sees under the finger: a tile takes it, as anywhere on the field, and any other
// touch is the control's, never the field's, where it would end the run. The control turns faint while a
// tile that is still to be hit passes over it.
//
// It sits on the control's node and filters the control's hits; its collider, on a child, lies behind every
// tile and in front of the bare field, so that the touch router answers the same question the same way.
class FieldShield : public Component, public HitFilter {
 public:
  Link<ZirizeGameMode> _gameMode;
  Link<CanvasGroup> _control;
  Link<BoxCollider> _collider;

  // The control takes the press unless a tile lies there.
  bool AcceptsHit(Vec2 localPoint) override;

 protected:
  void Start() override { KeepBehindTheTiles(); }
  void LateUpdate() override;

 private:
  void KeepBehindTheTiles();
  bool CoversTileToHit() const;
};

}  // namespace Melvo::Mode::Zirize
