#pragma once

#include "content_tool/pack/pack_step.h"

namespace content_tool {

// art/ and skeletons/ become built-in resources, bundles/ becomes bundles. Each folder of SVGs is made into
// an atlas, and each skeleton is checked, with the sprites that it names.
void PackArt(const PackContext& context);

}  // namespace content_tool
