#pragma once

#include <string>

#include "app/prelude.h"

namespace Melvo {

// Where remote notifications arrive. A platform's client raises these on the main thread; there is none
// here, so they stay silent.
struct PushClient {
  static PushClient& Instance() { return Service<PushClient>(); }

  Event<const std::string&> TokenReceived;
  Event<const std::string&> MessageReceived;
};

}  // namespace Melvo
