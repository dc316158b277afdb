#pragma once

#include <filesystem>
#include <string>

#include "content_tool/pack/cache.h"
#include "content_tool/pack/output.h"
#include "content_tool/pack/pack_error.h"
#include "content_tool/pack/parallel.h"
#include "content_tool/pack/program.h"

namespace content_tool {

// What a step of the content build is given. A step is a function of this, listed in pack.cpp: it reads
// sources, adds files to the output, and throws PackError for a fault. The same sources must give the same
// bytes. There is no game runtime.
struct PackContext {
  // The folder of the sources.
  std::filesystem::path assets;
  Cache& cache;
  Output& output;
};

}  // namespace content_tool
