/*
 * Recycles the memory of coroutine frames and forwards handle calls to the current runtime's
 * scheduler. The promise's operators new and delete draw on one pool, which keeps a list of free
 * blocks for each size class.
 */
#include "engine/core/task.h"

#include <array>
#include <new>

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

// Keeps the frames of finished tasks, by size, so that starting a task allocates nothing once warm.
class FramePool {
 public:
  ~FramePool() {
    for (FreeFrame* frame : free_) {
      while (frame) ::operator delete(std::exchange(frame, frame->next));
    }
  }

  void* Take(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    FreeFrame*& first = free_[size / kStep];
    // Blocks are rounded up to the end of their class, so any block in a list fits any size of
    // that class: 64 to 127 bytes share class 1 and get 128.
    return first ? std::exchange(first, first->next) : ::operator new((size / kStep + 1) * kStep);
  }

  void Give(void* frame, std::size_t size) {
    if (!IsPooled(size)) return ::operator delete(frame);
    FreeFrame*& first = free_[size / kStep];
    // The link is written into the dead frame itself; the smallest pooled block, 64 bytes, has
    // room for it.
    first = new (frame) FreeFrame{first};
  }

 private:
  struct FreeFrame {
    FreeFrame* next;
  };

  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kSizes = 32;
#ifdef __SANITIZE_ADDRESS__
  static constexpr std::size_t kLimit = 1;  // Reuse would hide a use after free.
#else
  static constexpr std::size_t kLimit = kStep * kSizes;
#endif
  // Keeps the class index within the array: the largest pooled size, 2047, gives 31.
  static bool IsPooled(std::size_t size) { return size < kLimit; }

  std::array<FreeFrame*, kSizes> free_{};
};

constinit FramePool framePool;

}  // namespace

void* detail::PromiseBase::operator new(std::size_t size) { return framePool.Take(size); }
void detail::PromiseBase::operator delete(void* frame, std::size_t size) { framePool.Give(frame, size); }

bool TaskHandle::IsRunning() const {
  // Without a runtime no task counts as running.
  Runtime* runtime = Runtime::CurrentOrNull();
  return runtime && runtime->Tasks().IsRunning(*this);
}

void TaskHandle::Stop() const {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->Tasks().Stop(*this);
}

}  // namespace engine
