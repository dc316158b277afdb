/*
 * Threads take indexes from one shared counter until it reaches the count, and failures wait in a
 * slot per index until all threads have joined.
 */
#include "content_tool/pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content_tool {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
        // Indexes are handed out in ascending order, so all below a failed one have already begun
        // and still record their own failures.
        next = count;
      }
    }
  };

  {
    // An unknown core count reads as 0, which leaves all work to the calling thread.
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(drain);
    drain();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace content_tool
