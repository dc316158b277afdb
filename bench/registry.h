#pragma once

#include <map>
#include <string_view>

#include "bench.h"

namespace bench {

struct Registry {
  struct Entry {
    void (*run)();
    Process process;
  };
  std::multimap<std::string_view, Entry> benchmarks;
  int figuresOver = 0;
};

Registry& TheRegistry();

}  // namespace bench
