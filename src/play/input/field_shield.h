#pragma once

#include "app/prelude.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas_group.h"

namespace Melvo::Mode::Zirize {

class ZirizeGameMode;

// Decides who gets a touch on a control that lies on the field. Mostly the control does, and the field is
// shielded. While a tile that is still to be hit passes over it, the tile does, as it is what the player sees
// there, and the control turns faint.
class FieldShield : public Component {
 public:
  Link<ZirizeGameMode> _gameMode;
  Link<CanvasGroup> _control;
  Link<BoxCollider> _collider;

 protected:
  void LateUpdate() override;

 private:
  bool CoversTileToHit() const;
};

}  // namespace Melvo::Mode::Zirize
