#pragma once

#include <stdexcept>

#include "boot/game_options.h"
#include "engine/core/runtime.h"

namespace Melvo {

// The line of a game that could not go on, and that showed it on its own screen.
struct ShownFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole game on any host. Its first frame loads the logo scene; destroying it leaves nothing behind.
class Game {
 public:
  // Throws a line for the player when the settings are bad or the build is incomplete.
  Game(engine::Host& host, const GameOptions& options);

  // Once it has ended: throws the line for the player if it stopped on something that they must set right,
  // or a ShownFailure if it could not go on.
  void ThrowIfStopped() const;

 private:
  engine::Runtime runtime_;
};

}  // namespace Melvo
