#include "engine/host/host_services.h"

#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/controls/event_system.h"

namespace engine {
namespace {

// Pictures, sounds and bundles of some megabytes come and go with the scenes. Once such a block has been
// freed, the C library would by default serve blocks up to its size from the heap, where what is freed later
// stays resident; with a fixed threshold each large block is mapped apart and given back when it goes.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

std::shared_ptr<MixerOutput> StartHostServices(Runtime& runtime) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  runtime.Service<Input>();
  runtime.Service<EventSystem>();
  Mixer& mixer = runtime.Service<Mixer>();
  runtime.backgroundChanged.Add([&mixer](bool inBackground) { mixer.SetHeld(inBackground); });
  return mixer.Output();
}

}  // namespace engine
