#pragma once

#include <memory>

namespace engine {

class MixerOutput;
class Runtime;

// Starts what every host feeds: the input, the pointer events, and the mixer, which stands still in the
// background. Answers the output that the host must pull.
std::shared_ptr<MixerOutput> StartHostServices(Runtime& runtime);

}  // namespace engine
