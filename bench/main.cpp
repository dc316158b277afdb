#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>

#include "bench.h"
#include "registry.h"

namespace {

// This program again, running only that benchmark. Its figures go straight to the output; its status is the
// number of them that are over.
int RunAlone(std::string_view name) {
  std::string self = std::filesystem::canonical("/proc/self/exe");
  std::string nameArgument(name);
  char flag[] = "--alone";
  char* arguments[] = {self.data(), flag, nameArgument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0)
    throw std::runtime_error("cannot start " + self);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255)
    throw std::runtime_error(fmt::format("the benchmark {} failed", name));
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Measures the game against its budgets. Prints one line a figure: NAME VALUE UNIT BUDGET ok|OVER.");
  std::string only, alone;
  app.add_option("NAME", only, "Run only the benchmarks whose name begins with this");
  app.add_option("--alone", alone, "Run only this benchmark, and answer with the number of figures over")
      ->group("");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("zirize-bench: {}\n", error.what());
  });
  CLI11_PARSE(app, argc, argv);

  bench::Registry& registry = bench::TheRegistry();
  try {
    if (!alone.empty()) {
      const auto found = registry.benchmarks.find(alone);
      if (found == registry.benchmarks.end()) throw std::runtime_error("no benchmark " + alone);
      found->second.run();
      return std::min(registry.figuresOver, 254);
    }
    int ran = 0;
    for (const auto& [name, entry] : registry.benchmarks) {
      if (!name.starts_with(only)) continue;
      entry.process == bench::Process::OwnProcess ? void(registry.figuresOver += RunAlone(name))
                                                  : entry.run();
      ++ran;
    }
    if (ran == 0) throw std::runtime_error("no benchmark begins with \"" + only + "\"");
    if (const int over = registry.figuresOver) {
      throw std::runtime_error(fmt::format("figures over their budget: {}", over));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "zirize-bench: {}\n", error.what());
    return alone.empty() ? 1 : 255;
  }
}
