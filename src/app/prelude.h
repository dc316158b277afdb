#pragma once

#include "engine/core/core.h"

// The game's own namespaces see the engine and each other.
namespace MelvoUtility {}

namespace Melvo {
using namespace engine;
using namespace MelvoUtility;
}  // namespace Melvo

namespace MelvoUtility {
using namespace Melvo;
}
