#pragma once

#include "app/prelude.h"

// The SDK sees the engine, as the game's own namespaces do.
namespace Zumorix {
using namespace engine;
}
