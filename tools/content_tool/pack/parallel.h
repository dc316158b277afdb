#pragma once

#include <cstddef>
#include <functional>

namespace content_tool {

// Calls `work` with 0 to count - 1, on all cores. After a failure no more work starts, and the exception of
// the lowest index is thrown here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace content_tool
