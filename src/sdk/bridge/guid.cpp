#include "sdk/bridge/guid.h"

#include <random>

namespace Zumorix {

// Not from the game's generator, whose numbers follow from its seed.
std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device random;
  std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    if (c == 'x') c = kDigits[random() % kDigits.size()];
  }
  return guid;
}

}  // namespace Zumorix
