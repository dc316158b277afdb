#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// Makes the "Sound" bundle (both guitars, the effects and music, the sound font's licence), and the built-in
// sounds: the title's music, the silent test clip and the mixer's groups.
void PackSounds(const PackContext& context);

}  // namespace content_tool
