#pragma once

#include <memory>

#include "app/prelude.h"

namespace Melvo {

// The outside service that the runtime was provided with; failing that, its local stand-in from now on.
template <class Interface, class StandIn>
Interface& ServiceOrStandIn() {
  Runtime& runtime = Runtime::Current();
  Interface* provided = runtime.FindService<Interface>();
  return provided ? *provided : runtime.Provide<Interface>(std::make_shared<StandIn>());
}

}  // namespace Melvo
