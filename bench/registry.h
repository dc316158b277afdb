#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"

namespace bench {

struct Registry {
  struct Entry {
    void (*run)();
    Process process;
    std::vector<std::string_view> figures;
  };
  std::multimap<std::string_view, Entry> benchmarks;
  int figuresOver = 0;
  // By the benchmark that runs in this process now.
  std::set<std::string, std::less<>> reported;
};

Registry& TheRegistry();

}  // namespace bench
