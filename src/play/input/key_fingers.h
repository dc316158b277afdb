#pragma once

#include <array>
#include <optional>

#include "app/common_behaviour.h"
#include "engine/input/key.h"
#include "play/chart/chart.h"

namespace Melvo::Mode::Zirize {

class ZirizeGameMode;

// A mouse cannot play a chord, so the keys D, F, J and K are four fingers, one over each lane. A key touches
// its lane at the lowest row still to be hit, so that the wrong key ends the run just as the wrong touch
// does.
class KeyFingers : public CommonBehaviour {
 public:
  Link<ZirizeGameMode> _gameMode;

 private:
  void Awake() override;
  void OnKey(Key key, bool down);
  // In the world. Nothing when there is nothing on the screen to hit.
  std::optional<Vec2> Aim(int lane) const;

  std::array<std::optional<Vec2>, kLaneCount> _touches;  // where on the screen each finger is down
};

}  // namespace Melvo::Mode::Zirize
