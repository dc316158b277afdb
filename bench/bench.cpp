#include "bench.h"

#include <unistd.h>

#include "registry.h"

namespace bench {
namespace {

std::filesystem::path ScratchRootOf(int process) {
  return std::filesystem::temp_directory_path() / fmt::format("zirize-bench-{}", process);
}

void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// The program's scratch folders, under one root that it removes as it ends. The root is named after the
// program's own process, so that the processes forked from it put theirs under the same root: they end
// with _exit, and remove nothing themselves.
struct ScratchRoot {
  ~ScratchRoot() {
    try {
      RemoveQuietly(ScratchRootOf(program));
    } catch (const std::exception&) {
      // The temporary folder has gone, and the root with it.
    }
  }
  int program = getpid();
  int folders = 0;
};

ScratchRoot root;

}  // namespace

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

Benchmark::Benchmark(std::string_view name, std::initializer_list<std::string_view> figures, void (*run)(),
                     Process process) {
  TheRegistry().benchmarks.emplace(name, Registry::Entry{run, process, figures});
}

void Report(std::string_view name, double value, std::string_view unit, std::optional<double> budget) {
  const bool over = budget && !(value <= *budget);
  TheRegistry().figuresOver += over;
  TheRegistry().reported.emplace(name);
  fmt::print("{} {:.4g} {} {} {}\n", name, value, unit, budget ? fmt::format("{:g}", *budget) : "-",
             over ? "OVER" : "ok");
  std::fflush(stdout);
}

double Percentile(std::vector<double> values, double percent) {
  std::ranges::sort(values);
  return values.at(std::lround(percent / 100 * static_cast<double>(values.size() - 1)));
}

std::filesystem::path BuildDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path ScratchFolder() {
  // A process forked from this one counts on from the same number.
  const std::filesystem::path folder =
      ScratchRootOf(root.program) / fmt::format("{}-{}", getpid(), ++root.folders);
  std::filesystem::create_directories(folder);
  return folder;
}

void RemoveScratchOf(int process) { RemoveQuietly(ScratchRootOf(process)); }

}  // namespace bench
