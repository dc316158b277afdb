#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// The bundle "Font" and the two built-in fonts, each with its licence, from where Debian installs them.
void PackFonts(const PackContext& context);

}  // namespace content_tool
