#pragma once

#include <random>
#include <string>
#include <string_view>

namespace testing_support {

// `data` with a few bytes changed, copied from elsewhere in it, or cut out.
inline std::string Mutate(std::string_view data, std::mt19937& random) {
  std::string mutated(data);
  for (unsigned edits = 1 + random() % 4; edits > 0 && !mutated.empty(); --edits) {
    const std::size_t at = random() % mutated.size();
    switch (random() % 4) {
      case 0: mutated[at] = static_cast<char>(random()); break;
      case 1: mutated[at] = data[random() % data.size()]; break;
      case 2: mutated.insert(at, data.substr(random() % data.size(), 1 + random() % 8)); break;
      default: mutated.erase(at, 1 + random() % 8);
    }
  }
  return mutated;
}

}  // namespace testing_support
