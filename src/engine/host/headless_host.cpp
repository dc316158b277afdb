#include "engine/host/headless_host.h"

#include "engine/core/runtime.h"

namespace engine {

void HeadlessHost::AdvanceClock(double seconds) {
  now_ += seconds;
  device.wallTime += std::chrono::round<WallDuration>(std::chrono::duration<double>(seconds));
}

void HeadlessHost::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    AdvanceClock(frameTime);
    runtime_->Frame();
  }
}

void HeadlessHost::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

}  // namespace engine
