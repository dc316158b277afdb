/*
 * Asks the runtime for the services that a host feeds and ties the mixer to the background state.
 */
#include "engine/host/host_services.h"

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/controls/event_system.h"

namespace engine {

std::shared_ptr<MixerOutput> StartHostServices(Runtime& runtime) {
  runtime.Service<Input>();
  runtime.Service<EventSystem>();
  Mixer& mixer = runtime.Service<Mixer>();
  // Holds the mixer by reference, so it must outlive these calls.
  runtime.backgroundChanged.Add([&mixer](bool inBackground) { mixer.SetHeld(inBackground); });
  return mixer.Output();
}

}  // namespace engine
