#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// tables/ goes into the bundle "CSVData".
void PackTables(const PackContext& context);

// The server's three lists. Two are in server/; the download list names the bundles made so far, but for
// those that the game finds through its song and theme tables.
void PackServerLists(const PackContext& context);

}  // namespace content_tool
