#pragma once

#include <filesystem>
#include <vector>

#include "content_tool/pack/cache.h"
#include "content_tool/pack/output.h"

namespace content_tool {

// The files of the atlas of some SVGs: "atlas.json", and a premultiplied "atlas-N.png" for each page. A
// sprite is named after its file.
FileSet MakeAtlas(const std::vector<std::filesystem::path>& svgFiles, const Cache& cache);

}  // namespace content_tool
