#pragma once

namespace Melvo {

struct GameOptions;

// Gives the lower floors what they need of the higher ones, and GameManager its hooks. Starts nothing yet.
void ConnectFloors(const GameOptions& options);

}  // namespace Melvo
