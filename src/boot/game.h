#pragma once

#include "boot/game_options.h"
#include "engine/core/runtime.h"

namespace Melvo {

// The whole game on any host. Its first frame loads the logo scene; destroying it leaves nothing behind.
class Game {
 public:
  // Throws a line for the player when the settings are bad or the build is incomplete.
  Game(engine::Host& host, const GameOptions& options);

  // Once it has ended: throws the line for the player if it stopped on something that they must set right.
  void ThrowIfStopped() const;

 private:
  engine::Runtime runtime_;
};

}  // namespace Melvo
