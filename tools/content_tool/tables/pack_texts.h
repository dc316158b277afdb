#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// All of texts/ becomes the language table of the bundle "CSVData"; texts/builtin*.csv also become the
// built-in one.
void PackTexts(const PackContext& context);

}  // namespace content_tool
