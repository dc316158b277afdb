#pragma once

#include <map>
#include <string_view>

namespace bench {

struct Registry {
  std::multimap<std::string_view, void (*)()> benchmarks;
  int figuresOver = 0;
};

Registry& TheRegistry();

}  // namespace bench
