#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// Checks the design tables, then makes the chart of every song in use and the previews of the special ones.
// It follows the sounds and the art, among which it looks for each song's samples and each theme's pictures.
void PackSongs(const PackContext& context);

}  // namespace content_tool
