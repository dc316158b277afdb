#pragma once

#include "app/prelude.h"

namespace Melvo {

// What a player finds on coming back to the game in the middle of a run. `root` fills the screen.
void BuildPausePanel(Node& root, Binding resume);

}  // namespace Melvo
